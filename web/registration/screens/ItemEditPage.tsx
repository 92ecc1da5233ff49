import { Flex } from '@chakra-ui/react';
import { draftStores, FormContainer, FormMode, TabsPage, useFormContext } from '@web/controls';
import { T } from '@web/foundation';
import { useItem } from '../api/item';
import { useUpdateItem } from '../api/updateItem';
import { EditPhotoTab, PhotoEntity } from '../components/EditPhotoTab';
import { ItemDataFields } from '../components/ItemDataFields';
import { SaveResultDialogs } from '../components/SaveResultDialogs';
import { EditPageFrame, editQueryOptions, useBuiltValues, useRouteId } from '../edit/EditPageFrame';
import { ItemFormMapper, itemUpdateInput } from '../forms/mappers';
import { itemSchema, type ItemFormValues } from '../forms/schemas';

export function useItemEdit() {
  const id = useRouteId();
  const query = useItem({ id: id ?? 0 }, editQueryOptions(id));
  const defaultValues = useBuiltValues(query.data, ItemFormMapper.toFormFormat);
  const update = useUpdateItem();
  const handleSubmit = (values: ItemFormValues) => {
    if (update.isPending || id === undefined) return;
    update.mutate({ input: itemUpdateInput(values, id) });
  };
  return {
    data: query.data,
    isFetching: query.isFetching,
    isFetched: query.isFetched || id === undefined,
    isPending: update.isPending,
    response: update,
    defaultValues,
    handleSubmit,
  };
}

export function ItemEditPage() {
  const edit = useItemEdit();
  return (
    <EditPageFrame
      isFetched={edit.isFetched}
      hasRecord={Boolean(edit.data)}
      isReady={Boolean(edit.defaultValues)}
      isPending={edit.isPending}
    >
      <FormContainer<ItemFormValues>
        action={FormMode.EDIT}
        defaultValues={edit.defaultValues}
        formSchema={itemSchema}
        mode="onChange"
        indexDBStore={draftStores.items}
        onSubmit={edit.handleSubmit}
      >
        <ItemEditTabs />
        <SaveResultDialogs
          isSuccess={edit.response.isSuccess}
          error={edit.response.error}
          title={T('success:entityUpdated:title', { entity: 'item' })}
          message={T('success:entityUpdated:message', { entity: 'item' })}
          refusedTitle={T('error:registration:editRefused')}
        />
      </FormContainer>
    </EditPageFrame>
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
