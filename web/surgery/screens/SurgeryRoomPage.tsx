// The surgery room: the surgeries released to it, their start and the input of their material.
import { useEffect, useState } from 'react';
import { LuArchive, LuQrCode } from 'react-icons/lu';
import {
  FormContainer,
  ReadProgress,
  StepperPanel,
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
import { AppDialog, PageHeading, SuccessDialog } from '@web/frame';
import { useStartSurgery } from '../api/startSurgery';
import { useSurgery } from '../api/surgery';
import { SurgeryDetailsWithFilter } from '../components/SurgeryDetails';
import { RoomInputList } from '../flow/RoomMaterialGrid';

function SurgeryRoomList() {
  const { navigate } = useNavigation();
  const start = useStartSurgery();
  const [selected, setSelected] = useState<{ id: number; entityCount: number }>();
  return (
    <FlowListScreen
      title={T('surgery:next')}
      lists={{ availableFilters: { isReadyForRoom: true }, releasedDateField: 'endedAt' }}
      available={{
        title: T('surgery:toBeDone'),
        bgColor: 'primary.300',
        emptyLabel: T('surgery:noAvailable'),
        onClickCard: (id, surgery) =>
          setSelected(
            selected ? undefined : { id, entityCount: (surgery?.kits?.length ?? 0) + (surgery?.items?.length ?? 0) },
          ),
      }}
      released={{
        title: T('surgery:done'),
        bgColor: 'green.500',
        emptyLabel: T('surgery:noDone'),
      }}
    >
      {({ refetch }) =>
        selected && (
          <AppDialog
            open
            animation={false}
            noBackIcon
            noCloseIcon
            closeButtonLabel="leave"
            confirmButtonLabel="init"
            onClose={() => {
              setSelected(undefined);
              void refetch();
            }}
            onConfirm={() => {
              // The input needs no answer: a start that fails is not shown.
              start.mutate({ id: selected.id });
              navigate(`/surgery-room/input-steps/${selected.id}/${selected.entityCount}`);
            }}
          >
            <SurgeryContainersDetails
              surgeryId={selected.id}
              onBack={() => {
                setSelected(undefined);
                void refetch();
              }}
            />
          </AppDialog>
        )
      }
    </FlowListScreen>
  );
}

export function SurgeryRoomPage() {
  return (
    <SurgeryFilterProvider>
      <SurgeryRoomList />
    </SurgeryFilterProvider>
  );
}

function RoomInputCheckStep() {
  const { surgeryId, entityCount } = useFlowParams();
  const { finishedSurgery, entitiesLength: read, getCountLabel, handleClose, goToNextStep } = useSurgeryReadList();
  const reserved = entityCount ?? 0;
  const entities = finishedSurgery.entities ?? [];
  return (
    <AppDialog
      {...stepDialogProps}
      closeButtonLabel="back"
      onClose={handleClose}
      noConfirmButton={read === 0}
      confirmButtonLabel={T('action:complete', { label: T('label:input') })}
      disabledConfirmButton={read !== reserved}
      onConfirm={goToNextStep}
    >
      <ListStepBody reading={read < reserved} surgeryId={surgeryId ?? 0} countLabel={getCountLabel(entities)} />
      <RoomInputList entities={entities} />
      <ProgressLine>
        <ReadProgress current={read} total={reserved} />
      </ProgressLine>
    </AppDialog>
  );
}

function RoomInputReceiveStep() {
  const { surgeryId } = useFlowParams();
  const { data: surgery } = useSurgery({ id: surgeryId ?? 0 });
  const { finishedSurgery, entitiesLength: read } = useSurgeryReadList();
  const { setIsPrevButtonDisabled } = useStepperContext();
  const { navigate } = useNavigation();
  const [received, setReceived] = useState(false);
  const entities = finishedSurgery.entities ?? [];
  const onlyItems = entities.length > 0 && entities.every((material) => material.entity === 'Item');
  useEffect(() => setIsPrevButtonDisabled(true), [setIsPrevButtonDisabled]);
  useEffect(() => {
    if (onlyItems) setReceived(true);
  }, [onlyItems]);
  if (!surgery) return null;
  const reserved = (surgery.kits?.length ?? 0) + (surgery.items?.length ?? 0);
  if (received)
    return (
      <SuccessDialog
        open
        noCloseButton
        animation={false}
        title="success:materialsReceived:title"
        message="success:materialsReceived:message"
        confirmButtonLabel="startSortMaterials"
        onConfirm={() => navigate(`/surgery-room/separation-steps/${surgery.id}/${reserved}`)}
        onClose={() => navigate(`/surgery-room/separation-steps/${surgery.id}/${reserved}`)}
      />
    );
  return (
    <AppDialog
      {...stepDialogProps}
      closeButtonLabel="back"
      disabledBackButton
      confirmButtonLabel={T('action:complete', { label: T('label:input') })}
      disabledConfirmButton={read !== reserved}
      onConfirm={() => setReceived(true)}
    >
      <PageHeading variant="green" icon={LuArchive} title={T('common:allMaterialsReceived')}>
        {T('surgery:allMaterialsReceivedForSurgery')}
      </PageHeading>
      <SurgeryDetailsWithFilter id={surgery.id} />
      <ProgressLine>
        <ReadProgress current={read} total={reserved} color="green.500" />
      </ProgressLine>
    </AppDialog>
  );
}

export function RoomInputFlow() {
  return (
    <FormContainer formSchema={surgeryFlowSchema} mode="onChange" h="full">
      <StepperPanel
        confirmBeforeClose
        closeRedirect="/surgery-room"
        steps={[
          { title: T('step:common:read'), icon: <LuQrCode />, component: <ReadStep /> },
          { title: T('step:surgery:receive'), icon: <LuArchive />, component: <RoomInputCheckStep /> },
          { component: <RoomInputReceiveStep /> },
        ]}
      />
    </FormContainer>
  );
}
