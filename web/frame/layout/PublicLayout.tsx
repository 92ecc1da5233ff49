import { readNativeSettings, T } from '@web/foundation';
import { useEffect, useState } from 'react';
import { Outlet, useLocation } from 'react-router';
import { Box, Flex, styled } from 'styled-system/jsx';
import { useAppVersion } from '../header/useAppVersion';
import { Logo } from './Logo';
import { useTopOnNavigation } from './useTopOnNavigation';

function useKioskName(): string {
  const [name, setName] = useState('');
  useEffect(() => {
    let alive = true;
    readNativeSettings().then(
      (settings) => {
        if (alive && typeof settings?.name === 'string') setName(settings.name);
      },
      () => undefined,
    );
    return () => {
      alive = false;
    };
  }, []);
  return name;
}

// On a short screen the kiosk's name and version share the logo's band at the top, beside it: below
// the form they were the first thing a message under a field pushed out of sight.
const shortFooter = {
  _shortScreen: {
    position: 'absolute',
    top: '0',
    insetInline: '0',
    mt: '0',
    py: '2',
    px: '5',
    flexDirection: 'row',
    justifyContent: 'space-between',
    '& > *': { maxW: 'calc(50% - 4rem)', overflow: 'hidden', textOverflow: 'ellipsis', whiteSpace: 'nowrap' },
  },
};

export function PublicLayout() {
  const { pathname } = useLocation();
  const kioskName = useKioskName();
  const version = useAppVersion();
  useTopOnNavigation();
  return (
    <Flex data-layout="public" direction="column" align="center" minH="100svh" position="relative">
      <Logo
        w={{ base: '150px', lg: '250px', xl: '150px' }}
        pt={{ base: '10', lg: '16' }}
        css={{ _shortScreen: { w: '100px', pt: '3' } }}
      />
      <Flex direction="column" flex="1" w="full">
        {/* The pull-up suits the tall terminal; a short screen needs every line it has. */}
        <Flex w="full" flex="1" align="center" justify="center" mt="-52" css={{ _shortScreen: { mt: '0' } }}>
          <Outlet />
        </Flex>
        {pathname === '/login' && (
          <Flex
            w="full"
            mt="-12"
            fontSize="sm"
            textAlign="center"
            py="5"
            direction={{ base: 'row', lg: 'column' }}
            justify={{ base: 'space-between', lg: 'center' }}
            px={{ base: '20', lg: '5' }}
            css={shortFooter}
            data-public-footer
          >
            {/* The page's markup fills these before its script runs (scripts/prerender.mjs). */}
            <styled.p fontWeight="bold" data-kiosk-name>
              {kioskName}
            </styled.p>
            <Box>
              {T('version')}: <b data-app-version>{version}</b>
            </Box>
          </Flex>
        )}
      </Flex>
    </Flex>
  );
}
