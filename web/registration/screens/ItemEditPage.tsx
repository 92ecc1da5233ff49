import { Flex } from '@web/foundation/ui';
import { draftStores, TabsPage, useFormContext } from '@web/controls';
import { useItem } from '../api/item';
import { useUpdateItem } from '../api/updateItem';
import { EditPhotoTab, PhotoEntity } from '../components/EditPhotoTab';
import { ItemDataFields } from '../components/ItemDataFields';
import { EditFormFrame, editQueryOptions, recordEdit, useBuiltValues, useRouteId } from '../edit/EditPageFrame';
import { ItemFormMapper, itemUpdateInput } from '../forms/mappers';
import { itemSchema, type ItemFormValues } from '../forms/schemas';

export function useItemEdit() {
  const id = useRouteId();
  const query = useItem({ id: id ?? 0 }, editQueryOptions(id));
  const defaultValues = useBuiltValues(query.data, ItemFormMapper.toFormFormat);
  const update = useUpdateItem();
  return recordEdit({
    id,
    query,
    defaultValues,
    save: update,
    submit: (values, recordId) => update.mutate({ input: itemUpdateInput(values, recordId) }),
  });
}

export function ItemEditPage() {
  const edit = useItemEdit();
  return (
    <EditFormFrame<ItemFormValues> edit={edit} entity="item" formSchema={itemSchema} indexDBStore={draftStores.items}>
      <ItemEditTabs />
    </EditFormFrame>
  );
}

export function ItemEditTabs() {
  const { handleCloseForm } = useFormContext();
  return (
    <TabsPage
      tabs={[
        { value: 'details', content: <ItemEditDetailsTab /> },
        { value: 'photo', content: <EditPhotoTab entity={PhotoEntity.ITEM} /> },
      ]}
      onClose={() => void handleCloseForm()}
    />
  );
}

export function ItemEditDetailsTab() {
  return (
    <Flex direction="column" py="6" data-edit-details="item">
      <ItemDataFields />
    </Flex>
  );
}
