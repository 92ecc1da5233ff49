import { Outlet } from 'react-router';
import { Flex, HStack } from 'styled-system/jsx';
import type { SystemStyleObject } from 'styled-system/types';
import { AppHeader } from '../header/AppHeader';
import { Sidebar } from '../sidebar/Sidebar';
import { Logo } from './Logo';
import { useTopOnNavigation } from './useTopOnNavigation';

// Under the tall terminal's height the header gives its margins to the screen, and in the narrow
// window its lines to one each: a header a third of the window tall left the screen a strip.
const narrowScreen = '@media screen and (max-width: 1023px)';
const compact: Record<'page' | 'header' | 'brand' | 'logo', SystemStyleObject> = {
  page: { _shortScreen: { gap: '2' } },
  header: { _shortScreen: { mb: '0', py: '1' }, [narrowScreen]: { px: '3', gap: '3' } },
  brand: { [narrowScreen]: { minW: '0', gap: '3' } },
  logo: { [narrowScreen]: { maxW: '10rem' } },
};

// Alone in its component: a screen change then draws neither the header nor the menu again.
function TopOnNavigation() {
  useTopOnNavigation();
  return null;
}

export function AppLayout() {
  return (
    <Flex data-layout="app" direction="column" w="full" minH="100vh" gap="5" css={compact.page}>
      <TopOnNavigation />
      <Flex
        as="header"
        w="full"
        align="center"
        justify="space-between"
        gap="5"
        mb="5"
        px="5"
        py="2"
        css={compact.header}
      >
        <HStack minW="72" gap="5" flexShrink={0} css={compact.brand}>
          <Sidebar />
          <Logo variant="horizontal" maxW="16rem" py="2" css={compact.logo} />
        </HStack>
        <AppHeader />
      </Flex>
      <Outlet />
    </Flex>
  );
}
