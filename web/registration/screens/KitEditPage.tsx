import { Flex } from '@web/foundation/ui';
import { useMemo, useState } from 'react';
import { draftStores, FilterProvider, TabsPage, useFormContext, useKit } from '@web/controls';
import { useUpdateKit } from '../api/updateKit';
import { EditPhotoTab, PhotoEntity } from '../components/EditPhotoTab';
import { KitDataFields } from '../components/KitDataFields';
import { KitItemsHint } from '../components/KitItemsHint';
import { KitItemsTab, useKitSaveGate } from '../components/KitItemsTab';
import { KitReweighDialog } from '../components/KitReweighDialog';
import { finishedEntriesOf, useKitItemsState } from '../components/useKitItemsState';
import { EditFormFrame, editQueryOptions, recordEdit, useBuiltValues, useRouteId } from '../edit/EditPageFrame';
import { entriesWeight, KitWeighingContext } from '../edit/kitWeighing';
import { KitFormMapper, kitUpdateInput } from '../forms/mappers';
import { kitSchema, type KitFormValues } from '../forms/schemas';

export function useKitEdit() {
  const id = useRouteId();
  const query = useKit({ id: id ?? 0 }, editQueryOptions(id));
  const defaultValues = useBuiltValues(query.data, KitFormMapper.toFormFormat);
  const update = useUpdateKit();
  const [openWeightDialog, setOpenWeightDialog] = useState(false);
  const edit = recordEdit({
    id,
    query,
    defaultValues,
    save: update,
    submit: (values: KitFormValues, recordId, loaded) => {
      // Entries that changed the kit's weight: nothing goes before the kit is weighed whole again.
      if (values.needToWeight) return setOpenWeightDialog(true);
      update.mutate({ input: kitUpdateInput(values, loaded, recordId) });
    },
  });
  return { ...edit, openWeightDialog, setOpenWeightDialog };
}

export function KitEditPage() {
  const edit = useKitEdit();
  const loadedWeight = useMemo(
    () => entriesWeight(finishedEntriesOf(edit.defaultValues?.kitItems).map(({ entry }) => entry)),
    [edit.defaultValues],
  );
  const [reweighed, setReweighed] = useState<number>();
  const weighing = useMemo(
    () => ({ weighedEntriesWeight: reweighed ?? loadedWeight, setWeighedEntriesWeight: setReweighed }),
    [reweighed, loadedWeight],
  );
  return (
    <KitWeighingContext.Provider value={weighing}>
      <EditFormFrame<KitFormValues>
        edit={edit}
        entity="kit"
        formSchema={kitSchema}
        indexDBStore={draftStores.kits}
        getDraftFormValues={KitFormMapper.toIndexDBFormat}
      >
        <KitEditTabs />
        <KitReweighDialog open={edit.openWeightDialog} onClose={() => edit.setOpenWeightDialog(false)} />
      </EditFormFrame>
    </KitWeighingContext.Provider>
  );
}

export function KitEditTabs() {
  const { handleCloseForm } = useFormContext();
  return (
    <TabsPage
      tabs={[
        { value: 'details', content: <KitEditDetailsTab /> },
        { value: 'photo', content: <KitEditPhotoTab /> },
        {
          value: 'items',
          content: (
            <FilterProvider noOrderField>
              <KitItemsTab />
            </FilterProvider>
          ),
        },
      ]}
      onClose={() => void handleCloseForm()}
    />
  );
}

export function KitEditDetailsTab() {
  const { finishedItems, canProceed, invalidCount } = useKitItemsState();
  const savable = canProceed && invalidCount === 0;
  useKitSaveGate(savable);
  return (
    <Flex direction="column" py="6" data-edit-details="kit">
      <KitDataFields />
      {!savable && <KitItemsHint count={finishedItems.length} canProceed={canProceed} invalidCount={invalidCount} />}
    </Flex>
  );
}

export function KitEditPhotoTab() {
  const { finishedItems, canProceed, invalidCount } = useKitItemsState();
  const savable = canProceed && invalidCount === 0;
  return (
    <EditPhotoTab entity={PhotoEntity.KIT} isSaveDisabled={!savable}>
      {!savable && <KitItemsHint count={finishedItems.length} canProceed={canProceed} invalidCount={invalidCount} />}
    </EditPhotoTab>
  );
}
