// Plain error and not-found pages until the frame's own ones join.
import { Box, Button, Heading, Text } from '@chakra-ui/react';
import { isRouteErrorResponse, useRouteError } from 'react-router';
import { T } from './i18n';
import { loadedEnvironment } from './settings';

function errorDetail(error: unknown): string {
  if (isRouteErrorResponse(error)) return `${error.status} ${error.statusText}`;
  if (error instanceof Error) return error.message;
  return String(error);
}

export function RouteErrorPage() {
  const error = useRouteError();
  return (
    <Box data-page="route-error" padding="8">
      <Heading>{T('error:title')}</Heading>
      <Text>{T('error:contactSupport')}</Text>
      {loadedEnvironment === 'development' && <Text data-error-detail="">{errorDetail(error)}</Text>}
      <Button onClick={() => window.history.back()}>{T('action:back')}</Button>
    </Box>
  );
}

export function NotFoundPage() {
  return (
    <Box data-page="not-found" padding="8">
      <Heading>{T('error:pageNotFound')}</Heading>
    </Box>
  );
}
