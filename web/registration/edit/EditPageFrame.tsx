import { Flex, Spinner } from '@web/foundation/ui';
import { useEffect, useState, type ReactNode } from 'react';
import type { DefaultValues, FieldValues } from 'react-hook-form';
import { useParams } from 'react-router';
import { FormContainer, FormMode, type FormContainerProps } from '@web/controls';
import { T, type ServerError } from '@web/foundation';
import { NotFoundPage } from '@web/frame';
import { SaveResultDialogs } from '../components/SaveResultDialogs';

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

/** Where a save stands, as the update's mutation tells it. */
export interface EditSave {
  isPending: boolean;
  isSuccess: boolean;
  error: ServerError | null;
}

/** One record's edit: loaded or not, its form values once built, the save and what submitting does. */
export interface RecordEdit<V> {
  isFetched: boolean;
  hasRecord: boolean;
  defaultValues?: V;
  save: EditSave;
  onSubmit: (values: V) => void;
}

/**
 * The edit of the record the route names. A submission while a save is under way, or before the record
 * is known, is dropped; `submit` gets the route's id and the values the form was built with.
 */
export function recordEdit<R, V>({
  id,
  query,
  defaultValues,
  save,
  submit,
}: {
  id: number | undefined;
  query: { data?: R | null; isFetched: boolean };
  defaultValues: V | undefined;
  save: EditSave;
  submit: (values: V, id: number, loaded: V) => void;
}): RecordEdit<V> {
  return {
    isFetched: query.isFetched || id === undefined,
    hasRecord: Boolean(query.data),
    defaultValues,
    save,
    onSubmit: (values) => {
      if (save.isPending || id === undefined || !defaultValues) return;
      submit(values, id, defaultValues);
    },
  };
}

export interface EditFormFrameProps<V extends FieldValues> extends Omit<
  FormContainerProps<V>,
  'action' | 'defaultValues' | 'mode' | 'onSubmit'
> {
  edit: RecordEdit<V>;
  /** The record's kind in the success texts. */
  entity: 'item' | 'kit' | 'equipment';
}

/** The edit page of one record: the frame, its form, and the save's success or refusal. */
export function EditFormFrame<V extends FieldValues>({ edit, entity, children, ...formProps }: EditFormFrameProps<V>) {
  return (
    <EditPageFrame
      isFetched={edit.isFetched}
      hasRecord={edit.hasRecord}
      isReady={Boolean(edit.defaultValues)}
      isPending={edit.save.isPending}
    >
      <FormContainer<V>
        action={FormMode.EDIT}
        defaultValues={edit.defaultValues as DefaultValues<V>}
        mode="onChange"
        onSubmit={edit.onSubmit}
        {...formProps}
      >
        {children}
        <SaveResultDialogs
          isSuccess={edit.save.isSuccess}
          error={edit.save.error}
          title={T('success:entityUpdated:title', { entity })}
          message={T('success:entityUpdated:message', { entity })}
          refusedTitle={T('error:registration:editRefused')}
        />
      </FormContainer>
    </EditPageFrame>
  );
}
