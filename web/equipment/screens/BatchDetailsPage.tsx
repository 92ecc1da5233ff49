import { Button, Spinner, Text } from '@web/foundation/ui';
import { Flex } from 'styled-system/jsx';
import { DateTimePicker, FormContainer, MutationResultDialog, useFormContext } from '@web/controls';
import { T, useNavigation, useSessionContext } from '@web/foundation';
import { AppDialog, BackBar, DialogFooter, PageHeading, PageTitle } from '@web/frame';
import { useEffect, useMemo, useRef, useState } from 'react';
import { LuSearchCheck } from 'react-icons/lu';
import { useParams } from 'react-router';
import { useEquipmentBatch } from '../api/equipmentBatch';
import type { EquipmentBatch } from '../api/types';
import { useUpdateBatchPeriod } from '../api/updateBatchPeriod';
import { BatchLabelSheet, useBatchLabels } from '../components/BatchLabels';
import { BatchMaterialsView } from '../components/BatchMaterialsView';
import { batchDetailsView, redoPath } from '../model/details';
import { EquipmentBatchMapper, type BatchPeriodValues } from '../model/mappers';
import { adjustEnd, initialPeriod, periodIntervalMinutes } from '../model/period';
import { batchPeriodSchema, END_LATER_THAN_NOW } from '../model/periodSchema';

export function BatchDetailsPage() {
  const { batchId } = useParams();
  const query = useEquipmentBatch({ id: Number(batchId) }, { enabled: Boolean(batchId) });
  const batch = query.data;
  if (!batch) return null;
  return (
    <FormContainer<BatchPeriodValues>
      defaultValues={batch as BatchPeriodValues}
      formSchema={batchPeriodSchema}
      mode="onChange"
      shouldFocusError={false}
    >
      <BatchDetailsSwitch batch={batch} />
    </FormContainer>
  );
}

function BatchDetailsSwitch({ batch }: { batch: EquipmentBatch }) {
  const { goBack, goToHome, navigate } = useNavigation();
  const [periodOpen, setPeriodOpen] = useState(false);
  // A recorded period makes the next read a finished cycle; the open dialog stays until it is left.
  const view = periodOpen ? 'running' : batchDetailsView(batch);
  if (view === 'cleaningCheck') return <BatchCleaningCheck />;
  if (view === 'failed')
    return (
      <BatchDetailsDialog
        batch={batch}
        closeButtonLabel="leave"
        onClose={goBack}
        confirmButtonLabel={T('action:redo', { label: T('label:batch') })}
        onConfirm={() => navigate(redoPath(batch))}
      />
    );
  if (view === 'closed')
    return <BatchDetailsDialog batch={batch} closeButtonLabel="leave" onClose={goToHome} noConfirmButton />;
  // The period dialog takes the screen while open; closing it brings the details back.
  if (periodOpen) return <BatchPeriodDialog batch={batch} onClose={() => setPeriodOpen(false)} />;
  return (
    <BatchDetailsDialog
      batch={batch}
      noCloseButton
      confirmButtonLabel={T('action:finish', { label: T('equipment:cycle') })}
      onConfirm={() => setPeriodOpen(true)}
    />
  );
}

interface DetailsButtons {
  noCloseButton?: boolean;
  noConfirmButton?: boolean;
  closeButtonLabel?: string;
  confirmButtonLabel?: string;
  onClose?: () => void;
  onConfirm?: () => void;
}

export function BatchDetailsDialog({ batch, ...buttons }: { batch: EquipmentBatch } & DetailsButtons) {
  const { goBack } = useNavigation();
  return (
    <AppDialog open size="full" noCloseIcon noBackIcon {...buttons}>
      <Flex direction="column" w="full" data-batch-details={batch.id}>
        <BackBar title={T('equipment:batch:details')} onBack={goBack} />
        <BatchMaterialsView
          hideLastBatchTitle
          equipment={batch.equipment ? { ...batch.equipment, license: null, createdAt: null } : undefined}
          equipmentBatch={{ ...batch, createdAt: null }}
          equipmentBatchKits={batch.equipmentBatchKits}
          equipmentBatchItems={batch.equipmentBatchItems}
        />
      </Flex>
    </AppDialog>
  );
}

function BatchCleaningCheck() {
  const { id, batchId } = useParams();
  const { goBack, navigate } = useNavigation();
  const query = useEquipmentBatch({ id: Number(batchId) }, { enabled: Boolean(batchId), refetchOnMount: 'always' });
  const batch = query.data;
  const labels = useBatchLabels(batch);
  if (!batch || query.isFetching)
    return (
      <Flex flex="1" align="center" justify="center" w="full" h="full">
        <Spinner size="xl" />
      </Flex>
    );
  return (
    <AppDialog open size="full" animation={false} noBackIcon onClose={goBack}>
      {/* In the 800 × 600 window the routine under the card must still show above the footer. */}
      <Flex
        direction="column"
        gap="8"
        w="full"
        _shortScreen={{ gap: '4' }}
        css={{ '@media screen and (max-height: 720px)': { gap: '2' } }}
        data-cleaning-check={batch.id}
      >
        <PageHeading variant="softIndigo" icon={LuSearchCheck} title={T('equipment:batch:checkCleaning:title')}>
          {T('equipment:batch:checkCleaning:message')}
        </PageHeading>
        <Button
          w="full"
          size="2xl"
          variant="outline"
          colorPalette="gray"
          disabled={!labels.rows.length}
          onClick={labels.print}
          data-print-labels
        >
          {T('action:print', { label: T('common:tag').toLowerCase() })}
        </Button>
        <BatchMaterialsView
          hideLastBatchTitle
          hideSearch
          equipment={batch.equipment ? { ...batch.equipment, createdAt: null } : undefined}
          equipmentBatch={{ ...batch, previousBatchId: null, createdAt: null }}
          equipmentBatchKits={batch.equipmentBatchKits}
          equipmentBatchItems={batch.equipmentBatchItems}
        />
        {labels.rows.length > 0 && <BatchLabelSheet rows={labels.rows} contentRef={labels.contentRef} />}
      </Flex>
      <DialogFooter>
        <Button
          size="2xl"
          flex="1"
          colorPalette="red"
          onClick={() => navigate(`/equipment/failure-flow/${id}/${batchId}`)}
        >
          {T('action:report', { label: T('equipment:failure:name') })}
        </Button>
        <Button
          size="2xl"
          flex="1"
          colorPalette="green"
          onClick={() => navigate(`/equipment/success-flow/${id}/${batchId}`)}
        >
          {T('action:confirm', { label: T('equipment:cleaning') })}
        </Button>
      </DialogFooter>
    </AppDialog>
  );
}

const RECHECK_END_MS = 15_000;

export function BatchPeriodDialog({ batch, onClose }: { batch: EquipmentBatch; onClose: () => void }) {
  const { form } = useFormContext<BatchPeriodValues>();
  const { quarnConfig } = useSessionContext();
  const { navigate } = useNavigation();
  const interval = periodIntervalMinutes(quarnConfig);
  const [minimumEnd, setMinimumEnd] = useState<Date>();
  const update = useUpdateBatchPeriod();
  const sending = useRef(false);
  const values = form.watch();
  // The labels carry the chosen start day.
  const labelled = useMemo(() => ({ ...batch, startDate: values.startDate }), [batch, values.startDate]);
  const labels = useBatchLabels(labelled);

  useEffect(() => {
    const { fields, minimumEnd: end } = initialPeriod(new Date(), interval);
    for (const [name, value] of Object.entries(fields))
      form.setValue(name as keyof BatchPeriodValues, value, { shouldValidate: true });
    setMinimumEnd(end);
    void form.trigger();
    // Once, when the dialog opens.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  // An end still ahead is refused; once the clock has passed it, the period may be recorded.
  const endError = form.formState.errors.endHour;
  const endsLater = endError?.type === END_LATER_THAN_NOW;
  useEffect(() => {
    if (!endsLater) return;
    const timer = setInterval(() => void form.trigger('endHour'), RECHECK_END_MS);
    return () => clearInterval(timer);
  }, [endsLater, form]);

  const adjust = () => {
    const result = adjustEnd(form.getValues(), interval);
    if (result.kind === 'startError') {
      console.error('Erro ao processar data de início:', result.error);
      return;
    }
    if (result.kind === 'none') return;
    if (result.endError) console.warn('Erro ao processar data de término:', result.endError);
    if (result.end) {
      form.setValue('endDate', result.end.endDate, { shouldValidate: true });
      form.setValue('endHour', result.end.endHour, { shouldValidate: true });
    }
    setMinimumEnd(result.minimumEnd);
  };

  const record = () => {
    if (sending.current) return;
    let input;
    try {
      input = EquipmentBatchMapper.toApiFormat(form.getValues(), batch);
    } catch (error) {
      console.error('Failed to record the period:', error);
      return;
    }
    sending.current = true;
    update.mutate({ input }, { onSettled: () => (sending.current = false) });
  };
  const submit = () => void form.handleSubmit(record)();
  const hasLabels = labels.rows.length > 0;

  return (
    <AppDialog
      open
      animation={false}
      noBackIcon
      closeButtonLabel="leave"
      onClose={onClose}
      confirmButtonLabel={T('action:finish', { label: T('equipment:cycle') })}
      disabledConfirmButton={!form.formState.isValid || update.isPending}
      onConfirm={submit}
    >
      <Flex direction="column" gap="8" w="full" data-period-dialog>
        <PageTitle>{T('common:selectDateAndHour')}</PageTitle>
        {endsLater && (
          <Text textAlign="center" color="red.500" fontSize="2xl" fontWeight="semibold" role="alert" data-period-error>
            {endError?.message}
          </Text>
        )}
        <Flex gap="6" wrap="wrap">
          <DateTimePicker name="startDate" fieldNameTime="startHour" label={T('label:initDate')} onConfirm={adjust} />
          <DateTimePicker
            name="endDate"
            fieldNameTime="endHour"
            label={T('label:endDate')}
            minDate={minimumEnd}
            onConfirm={adjust}
          />
        </Flex>
        <Flex gap="6" wrap="wrap">
          <DateTimePicker name="startHour" fieldNameTime="startHour" isTimeInput disabled label={T('label:initHour')} />
          <DateTimePicker name="endHour" fieldNameTime="endHour" isTimeInput disabled label={T('label:endHour')} />
        </Flex>
      </Flex>
      <MutationResultDialog
        isSuccess={update.isSuccess}
        isError={update.isError}
        error={update.error}
        title={T('success:equipment:update:title')}
        message={T('success:equipment:update:message')}
        noCloseButton={!hasLabels}
        closeButtonLabel="leave"
        onClose={() => navigate('/equipment/history')}
        confirmButtonLabel={hasLabels ? T('action:print', { label: T('common:tag').toLowerCase() }) : undefined}
        onConfirm={hasLabels ? labels.print : () => navigate('/equipment/history')}
        onSubmit={record}
      />
      {hasLabels && <BatchLabelSheet rows={labels.rows} contentRef={labels.contentRef} />}
    </AppDialog>
  );
}
