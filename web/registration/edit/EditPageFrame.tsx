import { Flex, Spinner } from '@chakra-ui/react';
import { useEffect, useState, type ReactNode } from 'react';
import { useParams } from 'react-router';
import type { ServerError } from '@web/foundation';
import { NotFoundPage } from '@web/frame';

/** The record's id from the route; none when the route has no number there. */
export function useRouteId(): number | undefined {
  const { id } = useParams();
  const value = Number(id);
  return id !== undefined && Number.isInteger(value) ? value : undefined;
}

/** Read once for an edit: no cache kept, and a record the server does not know is not asked again. */
export const editQueryOptions = (id: number | undefined) => ({
  enabled: id !== undefined,
  gcTime: 0,
  refetchOnWindowFocus: false,
  retry: (count: number, error: ServerError) => error.code !== 'NOT_FOUND' && count < 2,
});

/** The form's values built from the record once, when it first arrives; later reads leave the form alone. */
export function useBuiltValues<R, V>(record: R | null | undefined, build: (record: R) => Promise<V>): V | undefined {
  const [values, setValues] = useState<V>();
  useEffect(() => {
    if (!record || values) return;
    let active = true;
    void build(record).then((built) => {
      if (active) setValues(built);
    });
    return () => {
      active = false;
    };
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [record]);
  return values;
}

export interface EditPageFrameProps {
  isFetched: boolean;
  hasRecord: boolean;
  isReady: boolean;
  isPending: boolean;
  children: ReactNode;
}

const spinner = (
  <Flex flex="1" align="center" justify="center" py="20" data-edit-loading>
    <Spinner size="xl" />
  </Flex>
);

/**
 * Not found, loading, or the form. While the save is under way a spinner covers the form, which stays
 * mounted, so a refused save finds every value as it was typed.
 */
export function EditPageFrame({ isFetched, hasRecord, isReady, isPending, children }: EditPageFrameProps) {
  if (isFetched && !hasRecord) return <NotFoundPage />;
  if (!isReady) return spinner;
  return (
    <>
      {children}
      {isPending && (
        <Flex
          position="fixed"
          inset="0"
          zIndex={1100}
          bg="whiteAlpha.800"
          align="center"
          justify="center"
          data-edit-saving
        >
          <Spinner size="xl" />
        </Flex>
      )}
    </>
  );
}
