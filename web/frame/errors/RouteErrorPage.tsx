import { loadedEnvironment, T, useNavigation } from '@web/foundation';
import { Button } from '@web/foundation/ui/button';
import { Icon, Text } from '@web/foundation/ui/typography';
import { useEffect } from 'react';
import { LuFrown } from 'react-icons/lu';
import { useRouteError } from 'react-router';
import { Box, Flex } from 'styled-system/jsx';
import { Logo } from '../layout/Logo';

export function failureText(failure: unknown): string {
  if (failure instanceof Error) return failure.stack ?? String(failure);
  return String(failure);
}

export function RouteErrorPage() {
  const failure = useRouteError();
  const { goBack } = useNavigation();
  useEffect(() => {
    console.error(failure);
  }, [failure]);
  return (
    <Box data-page="route-error">
      <Flex justify="center" mt="16" css={{ _shortScreen: { mt: '6' } }}>
        <Logo h="60" py="1" css={{ _shortScreen: { h: '32' } }} />
      </Flex>
      {/* Pulled up on a short screen, the face would land on the logo. */}
      <Flex
        direction="column"
        align="center"
        justify="center"
        w="full"
        h="100vh"
        mt="-290px"
        gap="10"
        css={{ _shortScreen: { h: 'auto', mt: '0', pt: '8', pb: '8' } }}
      >
        <Icon boxSize="40" color="primary.500">
          <LuFrown />
        </Icon>
        <Text fontSize="5xl" fontWeight="bold">
          {T('error:title')}
        </Text>
        <Text fontSize="2xl">{T('error:contactSupport')}</Text>
        <Button variant="outline" w="500px" my="5" fontSize="2xl" textTransform="uppercase" onClick={goBack}>
          {T('action:back')}
        </Button>
        {loadedEnvironment === 'development' && (
          <Box as="pre" fontSize="sm" fontWeight="normal" textAlign="center" whiteSpace="pre-wrap">
            {failureText(failure)}
          </Box>
        )}
      </Flex>
    </Box>
  );
}
