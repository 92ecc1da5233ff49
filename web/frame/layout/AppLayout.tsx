import { Flex, HStack } from '@chakra-ui/react';
import { Outlet } from 'react-router';
import { AppHeader } from '../header/AppHeader';
import { Sidebar } from '../sidebar/Sidebar';
import { Logo } from './Logo';
import { useTopOnNavigation } from './useTopOnNavigation';

export function AppLayout() {
  useTopOnNavigation();
  return (
    <Flex data-layout="app" direction="column" w="full" minH="100vh" gap="5">
      <Flex as="header" w="full" align="center" justify="space-between" gap="5" mb="5" px="5" py="2">
        <HStack minW="72" gap="5" flexShrink={0}>
          <Sidebar />
          <Logo variant="horizontal" maxW="16rem" py="2" />
        </HStack>
        <AppHeader />
      </Flex>
      <Outlet />
    </Flex>
  );
}
