// Surgery creation and edition, and unit surgery creation: steppers over one form each.
import { Box, Flex, Spinner, Stack, Text } from '@web/foundation/ui';
import { format } from 'date-fns';
import { useEffect, useMemo, useRef, useState } from 'react';
import { useParams } from 'react-router';
import { array, string, type Schema } from 'yup';
import {
  DateTimePicker,
  FormContainer,
  ImageViewer,
  labeledSchema,
  LookupSelect,
  MutationResultDialog,
  optionSchema,
  StepperPanel,
  TextAreaField,
  useFormContext,
  useImagePreview,
  useStepperContext,
  type Step,
} from '@web/controls';
import { LocationCode, selectTypePlaceholder, T, useNavigation, useSessionContext } from '@web/foundation';
import { NotFoundPage, PageHeading } from '@web/frame';
import { useCreateSurgery } from '../api/createSurgery';
import { useCreateUnitSurgery } from '../api/createUnitSurgery';
import { LocationsDocument } from '../api/lookups';
import { useSurgery } from '../api/surgery';
import { useUpdateSurgery } from '../api/updateSurgery';
import { AddMaterialsStep, UnitAddMaterialsStep } from '../components/reservation/AddMaterialsStep';
import { FormStepGrid, SurgeryScheduleForm } from '../components/ScheduleForm';
import { SurgeryDetailsWithFilter } from '../components/SurgeryDetails';
import { UnitSurgeryDetails } from '../components/UnitSurgeryDetails';
import { SurgeryModel } from '../model/SurgeryModel';
import { surgeryFormSchema, type SurgeryFormValues } from '../model/surgeryForm';
import { UnitSurgeryModel, type UnitSurgeryFormValues } from '../model/UnitSurgeryModel';

function useSchedulingKiosk(): boolean {
  return useSessionContext().currentLocation?.code === LocationCode.SCHEDULING;
}

/** Makes `save` the stepper's Next action under the given label while the step shows. */
function useFinalStep(label: string, save: () => void) {
  const { setHandleNextAction, setNextLabel } = useStepperContext();
  const saveRef = useRef(save);
  saveRef.current = save;
  useEffect(() => {
    setNextLabel(label);
    setHandleNextAction(() => saveRef.current());
  }, [label, setHandleNextAction, setNextLabel]);
}

export function SurgeryConfirmStep() {
  const { id } = useParams();
  const editing = id !== undefined;
  const { form } = useFormContext<SurgeryFormValues>();
  const { navigate } = useNavigation();
  const preview = useImagePreview();
  const onSuccess = () => navigate('/surgery/schedule');
  const create = useCreateSurgery({ onSuccess });
  const update = useUpdateSurgery({ onSuccess });
  const mutation = editing ? update : create;

  const [unreadable, setUnreadable] = useState<string>();
  const save = () => {
    let input;
    try {
      input = SurgeryModel.toApiFormat(form.getValues());
    } catch (error) {
      // Dates that cannot be read end the save before anything is sent, and the operator is told.
      console.error(editing ? `Failed to save surgery ${id}` : 'Failed to save surgery', error);
      setUnreadable(error instanceof Error ? error.message : String(error));
      return;
    }
    setUnreadable(undefined);
    const report = (error: unknown) =>
      console.error(editing ? `Failed to save surgery ${id}` : 'Failed to save surgery', error);
    if (editing) update.mutate({ input: { ...input, id: Number(id) } }, { onError: report });
    else create.mutate({ input }, { onError: report });
  };
  useFinalStep(editing ? 'update' : 'save', save);

  if (mutation.isPending)
    return (
      <Flex flex="1" align="center" justify="center">
        <Spinner size="xl" data-saving />
      </Flex>
    );
  return (
    <Stack p="6" gap="8" w="full" data-surgery-confirm>
      <PageHeading title={T('surgery:resume')}>{T('surgery:confirmAndSave')}</PageHeading>
      {unreadable && (
        <Text color="red.500" fontSize="xl" role="alert" data-save-error>
          {T('error:tryAgain')} {unreadable}
        </Text>
      )}
      <SurgeryDetailsWithFilter surgeryForm={form.getValues()} />
      {preview.selectedItem && (
        <ImageViewer
          images={preview.selectedItem.images}
          initialIndex={preview.selectedItem.initialIndex}
          onClose={preview.closePreview}
        />
      )}
      <MutationResultDialog
        isSuccess={mutation.isSuccess}
        isError={mutation.isError}
        error={mutation.error}
        onSubmit={save}
        title={editing ? 'success:surgery:update:title' : 'success:surgery:register:title'}
        message={editing ? 'success:surgery:update:message' : 'success:surgery:register:message'}
      />
    </Stack>
  );
}

function surgerySteps(editing: boolean, scheduling: boolean): Step[] {
  return [
    { title: T('step:surgery:schedule'), component: <SurgeryScheduleForm /> },
    ...(scheduling
      ? []
      : [
          {
            title: editing ? T('step:surgery:addKits') : T('action:add', { label: T('label:kitsAndItems') }),
            component: <AddMaterialsStep />,
          },
        ]),
    { component: <SurgeryConfirmStep /> },
  ];
}

export function SurgeryCreationPage() {
  const { navigate } = useNavigation();
  const scheduling = useSchedulingKiosk();
  return (
    <FormContainer formSchema={surgeryFormSchema()} mode="onChange">
      <StepperPanel steps={surgerySteps(false, scheduling)} onClose={() => navigate('/home/schedule-select-view')} />
    </FormContainer>
  );
}

export function useSurgeryEdition() {
  const { id } = useParams();
  // Read once: a read again on focus or reconnection would put the spinner in place of the form
  // and lose what the operator changed.
  const query = useSurgery(
    { id: Number(id) },
    { enabled: id !== undefined, gcTime: 0, refetchOnWindowFocus: false, refetchOnReconnect: false },
  );
  const defaultValues = useMemo(() => (query.data ? SurgeryModel.toFormFormat(query.data) : undefined), [query.data]);
  return { data: query.data, isFetching: query.isFetching, isFetched: query.isFetched, defaultValues };
}

export function SurgeryEditionPage() {
  const { navigate } = useNavigation();
  const scheduling = useSchedulingKiosk();
  const { data, isFetching, isFetched, defaultValues } = useSurgeryEdition();
  if (isFetched && !data) return <NotFoundPage />;
  if (!defaultValues || isFetching)
    return (
      <Flex flex="1" align="center" justify="center" py="20">
        <Spinner size="xl" />
      </Flex>
    );
  return (
    <FormContainer formSchema={surgeryFormSchema()} mode="onChange" defaultValues={defaultValues}>
      <StepperPanel steps={surgerySteps(true, scheduling)} onClose={() => navigate('/surgery/schedule')} />
    </FormContainer>
  );
}

export function unitSurgerySchema() {
  return labeledSchema({
    location: optionSchema.clone().required(T('validation:unitRequired')) as Schema,
    shippingDate: string().required(T('validation:shippingDateRequired')),
    observation: string().nullable().optional(),
    kits: array().optional(),
    items: array().optional(),
  });
}

export function UnitSurgeryForm() {
  const today = new Date();
  today.setHours(0, 0, 0, 0);
  return (
    <FormStepGrid>
      <LookupSelect
        query={LocationsDocument}
        name="location"
        label="location"
        placeholder={selectTypePlaceholder('label:article:fem', 'label:room')}
        params={{ where: { profile: { isUnit: true } } }}
      />
      <DateTimePicker
        name="shippingDate"
        label="shippingDate"
        noTimeInput
        minDate={today}
        width="full"
        placeholder={selectTypePlaceholder('label:one:fem', 'label:shippingDate')}
      />
      <Box gridColumn={{ xl: 'span 2' }}>
        <TextAreaField
          name="observation"
          label="observation"
          maxLength={200}
          placeholder={T('placeholder:insertObservations')}
          required={false}
        />
      </Box>
    </FormStepGrid>
  );
}

export function UnitSurgeryConfirmStep() {
  const { form } = useFormContext<UnitSurgeryFormValues>();
  const { navigate } = useNavigation();
  const create = useCreateUnitSurgery({ onSuccess: () => navigate('/surgery/schedule') });
  const save = () =>
    create.mutate(
      { input: UnitSurgeryModel.toApiFormat(form.getValues()) },
      { onError: (error) => console.error('Failed to save unit surgery', error) },
    );
  useFinalStep('send', save);
  if (create.isPending)
    return (
      <Flex flex="1" align="center" justify="center">
        <Spinner size="xl" data-saving />
      </Flex>
    );
  return (
    <Stack p="6" gap="8" w="full" data-unit-surgery-confirm>
      <PageHeading title={T('surgery:resume')}>{T('surgery:confirmAndSave')}</PageHeading>
      <UnitSurgeryDetails unitSurgeryForm={form.getValues()} />
      <MutationResultDialog
        isSuccess={create.isSuccess}
        isError={create.isError}
        error={create.error}
        onSubmit={save}
        title="success:unitSurgery:register:title"
        message="success:unitSurgery:register:message"
      />
    </Stack>
  );
}

export function UnitSurgeryCreationPage() {
  const { navigate } = useNavigation();
  const scheduling = useSchedulingKiosk();
  const steps: Step[] = [
    { title: T('step:surgery:schedule'), component: <UnitSurgeryForm /> },
    ...(scheduling
      ? []
      : [{ title: T('action:add', { label: T('label:materials') }), component: <UnitAddMaterialsStep /> }]),
    { component: <UnitSurgeryConfirmStep /> },
  ];
  return (
    <FormContainer
      formSchema={unitSurgerySchema()}
      mode="onChange"
      defaultValues={{ shippingDate: format(new Date(), 'yyyy-MM-dd'), kits: [], items: [] }}
    >
      <StepperPanel steps={steps} onClose={() => navigate('/home/schedule-select-view')} />
    </FormContainer>
  );
}
