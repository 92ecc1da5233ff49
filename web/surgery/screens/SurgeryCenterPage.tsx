// The surgical center: the surgeries sent by the arsenal, and the reception of their material.
import { Text } from '@web/foundation/ui';
import { useState } from 'react';
import { LuArchive, LuQrCode } from 'react-icons/lu';
import {
  FormContainer,
  MaterialList,
  ReadProgress,
  StepperPanel,
  SurgeryDetailsActions,
  useStepperContext,
  SurgeryFilterProvider,
  FlowListScreen,
  surgeryFlowSchema,
  useFlowParams,
  SurgeryContainersDetails,
  ListStepBody,
  ProgressLine,
  ReadStep,
  stepDialogProps,
  useSurgeryReadList,
} from '@web/controls';
import { T, useNavigation } from '@web/foundation';
import { AppDialog, DialogFooter, PageHeading, SuccessDialog } from '@web/frame';
import { useReleaseSurgeryToRoom } from '../api/releaseSurgeryToRoom';
import { CancelSurgeryDialog } from '../components/CancelSurgeryDialog';
import { SurgeryDetailsWithFilter } from '../components/SurgeryDetails';

interface Selection {
  id: number;
  entityCount: number;
  isNotStarted: boolean;
}

const Mode = { NONE: 0, DETAILS: 1, CANCEL: 2, CONFIRMED: 3 } as const;

function SurgeryCenterReception() {
  const { navigate } = useNavigation();
  const [mode, setMode] = useState<number>(Mode.NONE);
  const [selected, setSelected] = useState<Selection>();
  const open = (next: number, selection?: Selection) => {
    if (next === Mode.NONE || next === mode) {
      setMode(Mode.NONE);
      setSelected(undefined);
      return;
    }
    setMode(next);
    if (selection) setSelected(selection);
  };
  return (
    <FlowListScreen
      title={T('label:reception')}
      lists={{
        availableFilters: { isReadyForCenter: true, isReadyForRoom: false },
        releasedFilters: { isReadyForRoom: true },
        releasedDateField: 'readyForRoomAt',
      }}
      available={{
        title: T('surgery:available'),
        bgColor: 'primary.300',
        emptyLabel: T('surgery:noAvailable'),
        onClickCard: (id, surgery) =>
          open(Mode.DETAILS, {
            id,
            entityCount: (surgery?.kits?.length ?? 0) + (surgery?.items?.length ?? 0),
            isNotStarted: !!surgery && new Date(surgery.startDate) > new Date() && !surgery.startedAt,
          }),
      }}
      released={{
        title: T('surgery:confirmed'),
        bgColor: 'green.500',
        emptyLabel: T('surgery:noConfirmed'),
        onClickCard: (id) => open(Mode.CONFIRMED, { id, entityCount: 0, isNotStarted: false }),
      }}
    >
      {({ refetch }) =>
        selected && (
          <>
            <AppDialog open animation={false} noBackIcon noCloseIcon disabledBackButton onClose={() => open(Mode.NONE)}>
              <SurgeryContainersDetails surgeryId={selected.id} onBack={() => open(Mode.NONE)} />
              <DialogFooter>
                <SurgeryDetailsActions
                  onCancelSurgery={
                    mode !== Mode.CONFIRMED && !selected.isNotStarted ? () => setMode(Mode.CANCEL) : undefined
                  }
                  onLeave={() => open(Mode.NONE)}
                  action={
                    mode === Mode.CONFIRMED
                      ? undefined
                      : {
                          label: T('action:receive', { label: 'Materiais' }),
                          onClick: () => navigate(`/surgery-center-steps/${selected.id}/${selected.entityCount}`),
                        }
                  }
                />
              </DialogFooter>
            </AppDialog>
            {mode === Mode.CANCEL && (
              <CancelSurgeryDialog
                surgeryId={selected.id}
                onClose={() => setMode(Mode.DETAILS)}
                onConfirm={() => {
                  open(Mode.NONE);
                  void refetch();
                }}
              />
            )}
          </>
        )
      }
    </FlowListScreen>
  );
}

export function SurgeryCenterPage() {
  return (
    <SurgeryFilterProvider>
      <SurgeryCenterReception />
    </SurgeryFilterProvider>
  );
}

function ReceptionCheckStep() {
  const { surgeryId, entityCount } = useFlowParams();
  const {
    finishedSurgery,
    entitiesLength: read,
    getCountLabel,
    handleDelete,
    handleClose,
    goToNextStep,
  } = useSurgeryReadList();
  const expected = entityCount ?? 0;
  const entities = finishedSurgery.entities ?? [];
  return (
    <AppDialog
      {...stepDialogProps}
      closeButtonLabel="back"
      onClose={handleClose}
      noConfirmButton={read === 0}
      confirmButtonLabel={T('action:complete', { label: T('label:reception') })}
      disabledConfirmButton={read !== expected}
      onConfirm={goToNextStep}
    >
      <ListStepBody reading={read < expected} surgeryId={surgeryId ?? 0} countLabel={getCountLabel(entities)} />
      <Text fontSize="3xl" color="gray.400" fontWeight="200" data-count-label>
        {getCountLabel(entities)}
      </Text>
      <MaterialList entities={entities} onDelete={handleDelete} />
      <ProgressLine>
        <ReadProgress current={read} total={expected} />
      </ProgressLine>
    </AppDialog>
  );
}

function ReceptionReleaseStep() {
  const { surgeryId, entityCount } = useFlowParams();
  const { entitiesLength: read } = useSurgeryReadList();
  const { goToPrevStep } = useStepperContext();
  const { navigate } = useNavigation();
  const release = useReleaseSurgeryToRoom();
  const [released, setReleased] = useState(false);
  const expected = entityCount ?? 0;
  if (released)
    return (
      <SuccessDialog
        open
        animation={false}
        title="success:materialsReceived:title"
        message="success:materialsReceived:message"
        confirmButtonLabel="newInput"
        onConfirm={() => navigate('/surgery-center')}
        onClose={() => navigate('/surgery-center')}
      />
    );
  return (
    <AppDialog
      {...stepDialogProps}
      closeButtonLabel="back"
      onClose={goToPrevStep}
      onBack={goToPrevStep}
      disabledBackButton={release.isPending}
      confirmButtonLabel={T('action:complete', { label: T('label:reception') })}
      disabledConfirmButton={read !== expected || release.isPending}
      onConfirm={() =>
        release.mutate(
          { id: surgeryId ?? 0 },
          {
            onSuccess: () => setReleased(true),
            // The operator confirms again; nothing was recorded.
            onError: (error) => console.error(error),
          },
        )
      }
    >
      <PageHeading variant="green" icon={LuArchive} title={T('common:allMaterialsChecked')}>
        {T('surgery:allMaterialsCheckedForSurgery')}
      </PageHeading>
      <SurgeryDetailsWithFilter id={surgeryId} />
      <ProgressLine>
        <ReadProgress current={read} total={expected} color="green.500" />
      </ProgressLine>
    </AppDialog>
  );
}

export function ReceptionFlow() {
  return (
    <FormContainer formSchema={surgeryFlowSchema} mode="onChange" h="full">
      <StepperPanel
        confirmBeforeClose
        steps={[
          { title: T('step:common:read'), icon: <LuQrCode />, component: <ReadStep /> },
          { title: T('step:surgery:receive'), icon: <LuArchive />, component: <ReceptionCheckStep /> },
          { component: <ReceptionReleaseStep /> },
        ]}
      />
    </FormContainer>
  );
}
