import { Box, Text } from '@chakra-ui/react';
import { useEffect, useState } from 'react';
import { LuCheck, LuCircleCheck, LuQrCode } from 'react-icons/lu';
import { useNavigate, useParams } from 'react-router';
import { array, number, object } from 'yup';
import { T } from '@web/foundation';
import { DialogFooterLabel, PageHeading, SuccessDialog } from '@web/frame';
import {
  FormContainer,
  MaterialList,
  ReadProgress,
  StepperPanel,
  useFormContext,
  useStepperContext,
  type MaterialRecord,
} from '@web/controls';
import { useReleaseSurgeryToCenter } from '../api/releaseSurgeryToCenter';
import type { StockMaterial } from '../api/singleStockOutputDetails';
import { NotSavedDialog, StepDialog } from '../components/StepDialog';
import { SurgeryMaterialReader } from '../components/SurgeryMaterialReader';
import { SurgerySummary } from '../components/SurgerySummary';
import { useFinalSend } from '../components/useOnceAtATime';
import { ReadListEntries, useReadList } from '../components/useReadList';
import { entityInputs } from '../model/materialList';

interface ScheduledOutputValues {
  surgery: { id?: number; entityCount?: number; entities: StockMaterial[] };
}

export const scheduledOutputSchema = object({
  surgery: object({ id: number(), entityCount: number(), entities: array().of(object()) }),
});

function useRouteSurgery() {
  const { id, entityCount } = useParams();
  const surgeryId = Number(id);
  const total = Number(entityCount);
  return Number.isFinite(surgeryId) && Number.isFinite(total) && id && entityCount ? { surgeryId, total } : undefined;
}

const useSurgeryReadList = () => useReadList<StockMaterial>('surgery.entities');

function progress(read: number, total: number, color?: string) {
  return (
    <DialogFooterLabel>
      <ReadProgress current={read} total={total} color={color} />
    </DialogFooterLabel>
  );
}

function ReadStep() {
  const route = useRouteSurgery();
  const { form } = useFormContext<ScheduledOutputValues>();
  const list = useSurgeryReadList();
  const { goToNextStep, closePanelSteps } = useStepperContext();
  const [success, setSuccess] = useState(false);
  useEffect(() => {
    if (route) form.setValue('surgery', { id: route.surgeryId, entityCount: route.total, entities: [] });
    // Set once as the step opens, from the route.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);
  if (!route) return null;
  return (
    <StepDialog noConfirmButton closeButtonLabel="leave" onClose={closePanelSteps}>
      <SurgeryMaterialReader
        surgeryId={route.surgeryId}
        checkPrefix
        isDuplicate={list.isRead}
        onRead={(material) => {
          if (list.add(material)) setSuccess(true);
        }}
      />
      {progress(0, route.total)}
      <SuccessDialog
        open={success}
        animation={false}
        noCloseButton
        restoreFocus={false}
        title="success:read"
        message="qrcode:addMoreKitOrItemOnlyReading"
        onClose={() => setSuccess(false)}
        onConfirm={() => {
          setSuccess(false);
          goToNextStep();
        }}
      />
    </StepDialog>
  );
}

const completeLabel = () => T('action:complete', { label: T('label:output') });

function CheckStep() {
  const route = useRouteSurgery();
  const list = useSurgeryReadList();
  const { goToNextStep, goToPrevStep } = useStepperContext();
  if (!route) return null;
  const all = list.length >= route.total;
  return (
    <StepDialog
      noConfirmButton={list.length === 0}
      closeButtonLabel="back"
      confirmButtonLabel={completeLabel()}
      disabledConfirmButton={list.length !== route.total}
      onClose={() => {
        list.set([]);
        goToPrevStep();
      }}
      onConfirm={goToNextStep}
    >
      {all ? (
        <PageHeading variant="green" icon={LuCircleCheck} title={list.countLabel}>
          {T('common:allMaterialsReservedScanned')}
        </PageHeading>
      ) : (
        <SurgeryMaterialReader
          surgeryId={route.surgeryId}
          title="qrcode:continueReading"
          subtitle="qrcode:addMoreKitOrItemOnlyReading"
          isDuplicate={list.isRead}
          onRead={list.add}
        />
      )}
      <ReadListEntries list={list} title={list.countLabel} />
      {progress(list.length, route.total)}
    </StepDialog>
  );
}

function ReleaseStep() {
  const route = useRouteSurgery();
  const list = useSurgeryReadList();
  const navigate = useNavigate();
  const { goToPrevStep } = useStepperContext();
  const release = useReleaseSurgeryToCenter();
  const { send, busy, done, failed, dismissFailure } = useFinalSend();
  if (!route) return null;

  const confirm = () =>
    send(async () => {
      await release.mutateAsync({ input: { id: route.surgeryId, entities: entityInputs(list.current()) } });
      return true;
    });
  const newOutput = () => void navigate('/stock-output', { replace: true });

  if (done)
    return (
      <SuccessDialog
        open
        animation={false}
        title="success:materialsSent:title"
        message="success:materialsSent:message"
        confirmButtonLabel="newOutput"
        onConfirm={newOutput}
        onClose={newOutput}
      />
    );
  const kits = list.entities.filter((entry) => entry.entity === 'Kit');
  const items = list.entities.filter((entry) => entry.entity !== 'Kit');
  return (
    <StepDialog
      closeButtonLabel="back"
      confirmButtonLabel={completeLabel()}
      disabledBackButton={busy}
      disabledConfirmButton={busy || list.length !== route.total}
      onClose={goToPrevStep}
      onConfirm={confirm}
    >
      <PageHeading variant="green" icon={LuCircleCheck} title={T('common:allMaterialsChecked')}>
        {T('surgery:allMaterialsCheckedForSurgery')}
      </PageHeading>
      <SurgerySummary id={route.surgeryId} hideMaterial />
      {kits.length > 0 && (
        <Box w="full" px="10">
          <Text fontSize="2xl" fontWeight="bold" mb="4">
            {T('plural:kit_other')}
          </Text>
          <MaterialList entities={kits as MaterialRecord[]} />
        </Box>
      )}
      {items.length > 0 && (
        <Box w="full" px="10">
          <Text fontSize="2xl" fontWeight="bold" mb="4">
            {T('plural:item_other')}
          </Text>
          <MaterialList entities={items as MaterialRecord[]} />
        </Box>
      )}
      {progress(list.length, route.total, 'green.500')}
      <NotSavedDialog open={failed} onClose={dismissFailure} />
    </StepDialog>
  );
}

/** A surgery's reserved material read and released to the surgical center, without containers. */
export function ScheduledOutputFlow() {
  const navigate = useNavigate();
  return (
    <FormContainer<ScheduledOutputValues>
      formSchema={scheduledOutputSchema}
      mode="onChange"
      defaultValues={{ surgery: { entities: [] } }}
    >
      <StepperPanel
        onClose={() => void navigate('/stock-output')}
        steps={[
          { title: T('step:common:read'), icon: <LuQrCode />, component: <ReadStep /> },
          { title: T('step:stock:output'), icon: <LuCheck />, component: <CheckStep /> },
          { component: <ReleaseStep /> },
        ]}
      />
    </FormContainer>
  );
}
