import { Stack, Text } from '@web/foundation/ui';
import { LuCheck, LuCircleCheck, LuQrCode } from 'react-icons/lu';
import { useNavigate } from 'react-router';
import { T } from '@web/foundation';
import { AppDialog, PageHeading, SuccessDialog } from '@web/frame';
import {
  EntityList,
  FilterProvider,
  FormContainer,
  kitFilterOptions,
  ListHeader,
  ListStepBody,
  MaterialList,
  ProgressLine,
  ReadProgress,
  ReadStep,
  stepDialogProps,
  StepperPanel,
  surgeryFlowSchema,
  SurgeryDetailsWithFilter,
  useFilterContext,
  useFlowParams,
  useStepperContext,
  useSurgeryFlowField,
  useSurgeryReadList,
  type MaterialDetails,
} from '@web/controls';
import { useReleaseSurgeryToCenter } from '../api/releaseSurgeryToCenter';
import { NotSavedDialog } from '../components/StepDialog';
import { useFinalSend } from '../components/useOnceAtATime';
import { entityInputs } from '../model/materialList';

export const scheduledOutputSchema = surgeryFlowSchema;

const completeLabel = () => T('action:complete', { label: T('label:output') });
const progressKeys = { usedKey: 'materialRead', totalKey: 'materialTotal', fallbackKey: 'noneMaterialRead' } as const;

function CheckStep() {
  const { surgeryId, entityCount } = useFlowParams();
  const { finishedSurgery, entitiesLength: read, getCountLabel, handleDelete, goToNextStep } = useSurgeryReadList();
  const { write } = useSurgeryFlowField();
  const { goToPrevStep } = useStepperContext();
  const expected = entityCount ?? 0;
  const entities = finishedSurgery.entities ?? [];
  return (
    <AppDialog
      {...stepDialogProps}
      closeButtonLabel="back"
      onClose={() => {
        write({ id: surgeryId, entityCount, entities: [] });
        goToPrevStep();
      }}
      noConfirmButton={read === 0}
      confirmButtonLabel={completeLabel()}
      disabledConfirmButton={read !== expected}
      onConfirm={goToNextStep}
    >
      <ListStepBody
        reading={read < expected}
        surgeryId={surgeryId ?? 0}
        countLabel={getCountLabel(entities)}
        allowNonRelatedEntities
      />
      <Text fontSize="3xl" color="gray.400" fontWeight="200" data-count-label>
        {getCountLabel(entities)}
      </Text>
      <MaterialList entities={entities} onDelete={handleDelete} />
      <ProgressLine>
        <ReadProgress current={read} total={expected} {...progressKeys} />
      </ProgressLine>
    </AppDialog>
  );
}

/** The read kits and the read items, each filterable by name. */
function ReadMaterialSections({ entities }: { entities: MaterialDetails[] }) {
  const { applySearch } = useFilterContext();
  const kits = applySearch(entities.filter((material) => material.entity === 'Kit'));
  const items = applySearch(entities.filter((material) => material.entity !== 'Kit'));
  return (
    <Stack gap="6" w="full">
      <ListHeader withViewModeSelector />
      {kits.length > 0 && (
        <Stack gap="4" data-read-kits>
          <Text fontSize="2xl" fontWeight="bold">
            {T('plural:kit_other')}
          </Text>
          <EntityList entity="Kit" data={kits} />
        </Stack>
      )}
      {items.length > 0 && (
        <Stack gap="4" data-read-items>
          <Text fontSize="2xl" fontWeight="bold">
            {T('plural:item_other')}
          </Text>
          <EntityList entity="Item" data={items} />
        </Stack>
      )}
    </Stack>
  );
}

function ReleaseStep() {
  const { surgeryId, entityCount } = useFlowParams();
  const { finishedSurgery, entitiesLength: read } = useSurgeryReadList();
  const { read: current } = useSurgeryFlowField();
  const navigate = useNavigate();
  const { goToPrevStep } = useStepperContext();
  const release = useReleaseSurgeryToCenter();
  const { send, busy, done, failed, dismissFailure } = useFinalSend();
  const expected = entityCount ?? 0;

  const confirm = () =>
    send(async () => {
      await release.mutateAsync({ input: { id: surgeryId ?? 0, entities: entityInputs(current().entities ?? []) } });
      return true;
    });
  // The steps close first (one page back), so that the flow's page is not left behind in the history.
  const newOutput = () => {
    const toStockOutput = () => void navigate('/stock-output', { replace: true });
    if (!((window.history.state as { idx?: number } | null)?.idx ?? 0)) return toStockOutput();
    const arrived = () => {
      window.removeEventListener('popstate', arrived);
      toStockOutput();
    };
    window.addEventListener('popstate', arrived);
    void navigate(-1);
  };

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
  return (
    <AppDialog
      {...stepDialogProps}
      closeButtonLabel="back"
      confirmButtonLabel={completeLabel()}
      disabledBackButton={busy}
      disabledConfirmButton={busy || read !== expected}
      onClose={goToPrevStep}
      onConfirm={confirm}
    >
      <PageHeading variant="green" icon={LuCircleCheck} title={T('common:allMaterialsChecked')}>
        {T('surgery:allMaterialsCheckedForSurgery')}
      </PageHeading>
      <SurgeryDetailsWithFilter id={surgeryId} hideKits hideItems />
      <FilterProvider filterOptions={kitFilterOptions()}>
        <ReadMaterialSections entities={finishedSurgery.entities ?? []} />
      </FilterProvider>
      <ProgressLine>
        <ReadProgress current={read} total={expected} color="green.500" {...progressKeys} />
      </ProgressLine>
      <NotSavedDialog open={failed} onClose={dismissFailure} />
    </AppDialog>
  );
}

/** A surgery's reserved material read and released to the surgical center, without containers. */
export function ScheduledOutputFlow() {
  const navigate = useNavigate();
  return (
    <FormContainer formSchema={scheduledOutputSchema} mode="onChange" h="full">
      <StepperPanel
        onClose={() => void navigate('/stock-output')}
        steps={[
          { title: T('step:common:read'), icon: <LuQrCode />, component: <ReadStep allowNonRelatedEntities /> },
          { title: T('step:stock:output'), icon: <LuCheck />, component: <CheckStep /> },
          { component: <ReleaseStep /> },
        ]}
      />
    </FormContainer>
  );
}
