import { Button, Spinner } from '@web/foundation/ui';
import { Box, Flex } from 'styled-system/jsx';
import { TabsFooter, TabsPage, useEquipmentWithBatches, type EquipmentWithBatches } from '@web/controls';
import { T, useNavigation } from '@web/foundation';
import { ErrorDialog, PrimaryButton, SecondaryButton, SuccessDialog } from '@web/frame';
import { useRef, useState } from 'react';
import { useParams } from 'react-router';
import { useDeleteEquipment } from '../api/deleteEquipment';
import { BatchMaterialsView } from '../components/BatchMaterialsView';
import { EquipmentHistoryFilters, EquipmentHistoryTab } from '../components/BatchHistoryLists';

type DeleteDialog = 'idle' | 'delete' | 'success';

/** Only the newest batch: its materials are the ones the details tab shows. */
const LATEST_BATCH = { orderBy: { createdAt: 'desc' }, take: 1 };

/** The equipment with its latest batch, and its deletion, allowed only while it has no batch. */
export function useEquipmentDetails(id: string | undefined) {
  const [dialog, setDialog] = useState<DeleteDialog>('idle');
  const query = useEquipmentWithBatches({ id: Number(id), batchInclude: LATEST_BATCH }, { enabled: Boolean(id) });
  const removal = useDeleteEquipment();
  // A second confirmation before the first reply would send another deletion.
  const running = useRef(false);
  const equipment = query.data ?? undefined;
  const remove = () => {
    if (!id || running.current) return;
    running.current = true;
    removal.mutate(
      { id: Number(id) },
      {
        onSuccess: () => setDialog('success'),
        onError: (error) => console.error('Failed to delete equipment:', error),
        onSettled: () => {
          running.current = false;
        },
      },
    );
  };
  return {
    equipment,
    isLoading: query.isLoading,
    dialog,
    setDialog,
    isDeleteDisabled: Boolean(equipment?.equipmentBatches?.length),
    isDeleting: removal.isPending,
    remove,
  };
}

export function EquipmentDetailsTab({ equipment }: { equipment?: EquipmentWithBatches }) {
  if (!equipment) return null;
  const latest = equipment.equipmentBatches?.[0];
  return (
    <Box p="6">
      <BatchMaterialsView
        equipment={equipment}
        equipmentBatchKits={latest?.equipmentBatchKits}
        equipmentBatchItems={latest?.equipmentBatchItems}
      />
    </Box>
  );
}

export function EquipmentDetailsPage() {
  const { id } = useParams();
  const { goBack, navigate } = useNavigation();
  const details = useEquipmentDetails(id);
  if (!id) return null;
  if (details.isLoading)
    return (
      <Flex flex="1" align="center" justify="center" w="full" h="full">
        <Spinner size="xl" />
      </Flex>
    );
  const equipmentLabel = T('entity:equipment').toLowerCase();
  return (
    <>
      <TabsPage
        defaultValue="equipment:details"
        tabs={[
          { value: 'equipment:details', content: <EquipmentDetailsTab equipment={details.equipment} /> },
          {
            value: 'equipment:history',
            content: (
              <Box p="6">
                <EquipmentHistoryFilters>
                  <EquipmentHistoryTab id={Number(id)} />
                </EquipmentHistoryFilters>
              </Box>
            ),
          },
        ]}
      >
        <TabsFooter>
          {!details.isDeleteDisabled && (
            <Button
              size="2xl"
              colorPalette="red"
              loading={details.isDeleting}
              disabled={details.isDeleting}
              onClick={() => details.setDialog('delete')}
              data-delete-equipment
            >
              {T('action:delete', { label: '' })}
            </Button>
          )}
          <SecondaryButton onClick={goBack}>{T('action:leave')}</SecondaryButton>
          <PrimaryButton onClick={() => navigate(`/edit/equipment/${id}`)}>
            {T('action:edit', { label: '' })}
          </PrimaryButton>
        </TabsFooter>
      </TabsPage>
      <ErrorDialog
        open={details.dialog === 'delete'}
        animation={false}
        noCloseIcon
        title={T('action:delete', { label: equipmentLabel })}
        message={T('action:deleteConfirmation', { label: equipmentLabel })}
        closeButtonLabel="cancel"
        confirmButtonLabel="delete"
        disabledConfirmButton={details.isDeleting}
        onClose={() => details.setDialog('idle')}
        onConfirm={details.remove}
      />
      <SuccessDialog
        open={details.dialog === 'success'}
        animation={false}
        noCloseButton
        title={T('success:entityDeleted:title', { entity: T('entity:equipment') })}
        message={T('success:entityDeleted:message', { entity: equipmentLabel })}
        confirmButtonLabel="leave"
        onConfirm={() => navigate('/equipment')}
        onClose={() => navigate('/equipment')}
      />
    </>
  );
}
