import { Box } from '@web/foundation/ui';
import { useState } from 'react';
import { useNavigate } from 'react-router';
import { isDavroClient, T } from '@web/foundation';
import { AppDialog, BackBar, DialogFooter } from '@web/frame';
import {
  CancelSurgeryDialog,
  FlowListScreen,
  SurgeryDetailsActions,
  SurgeryDetailsWithFilter,
  SurgeryFilterProvider,
  type SurgeryRecord,
} from '@web/controls';

const reservedCount = (surgery: SurgeryRecord | undefined) =>
  (surgery?.kits?.length ?? 0) + (surgery?.items?.length ?? 0);

/** The surgeries whose material can leave the arsenal, and those released in the last day. */
function ScheduledOutputList() {
  const navigate = useNavigate();
  const [selected, setSelected] = useState<{ id: number; entityCount: number; cancelling?: boolean }>();
  return (
    <Box w="full" p="6" data-scheduled-output>
      <FlowListScreen
        title={T('common:materialsOutput')}
        lists={{
          availableFilters: { isReadyForCenter: false, isReadyForRoom: false },
          releasedFilters: { isReadyForCenter: true, isReadyForRoom: isDavroClient() },
          releasedDateField: 'readyForCenterAt',
        }}
        available={{
          title: T('surgery:available'),
          bgColor: 'primary.300',
          emptyLabel: T('surgery:noAvailable'),
          onClickCard: (id, surgery) => setSelected({ id, entityCount: reservedCount(surgery) }),
        }}
        released={{ title: T('surgery:released'), bgColor: 'green.500', emptyLabel: T('surgery:noReleased') }}
      >
        {({ refetch }) => {
          // Every return to the list reloads both sections.
          const close = () => {
            setSelected(undefined);
            void refetch();
          };
          return (
            selected && (
              <>
                <AppDialog open animation={false} noCloseIcon noBackIcon onClose={close}>
                  <BackBar title={T('surgery:details')} onBack={close} />
                  <SurgeryDetailsWithFilter id={selected.id} />
                  <DialogFooter>
                    <SurgeryDetailsActions
                      onCancelSurgery={() => setSelected({ ...selected, cancelling: true })}
                      onLeave={close}
                      action={{
                        label: T('action:send', { label: T('label:materials') }),
                        onClick: () =>
                          void navigate('/home/stock-output-container-select-view', {
                            state: { surgeryId: selected.id, entityCount: selected.entityCount },
                          }),
                      }}
                    />
                  </DialogFooter>
                </AppDialog>
                {selected.cancelling && (
                  <CancelSurgeryDialog
                    surgeryId={selected.id}
                    onClose={() => setSelected({ ...selected, cancelling: false })}
                    onConfirm={close}
                  />
                )}
              </>
            )
          );
        }}
      </FlowListScreen>
    </Box>
  );
}

export function ScheduledOutputPage() {
  return (
    <SurgeryFilterProvider>
      <ScheduledOutputList />
    </SurgeryFilterProvider>
  );
}
