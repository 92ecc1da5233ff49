import { Flex } from '@chakra-ui/react';
import { FormContainer, FormMode, TabsPage, useEquipmentWithBatches, useFormContext } from '@web/controls';
import { T } from '@web/foundation';
import { useUpdateEquipment } from '../api/updateEquipment';
import { EditPhotoTab, PhotoEntity } from '../components/EditPhotoTab';
import { EquipmentDataFields } from '../components/EquipmentDataFields';
import { SaveResultDialogs } from '../components/SaveResultDialogs';
import { EditPageFrame, editQueryOptions, useBuiltValues, useRouteId } from '../edit/EditPageFrame';
import { EquipmentFormMapper, equipmentUpdateInput } from '../forms/mappers';
import { equipmentSchema, type EquipmentFormValues } from '../forms/schemas';

export function EquipmentEditPage() {
  const id = useRouteId();
  const query = useEquipmentWithBatches({ id: id ?? 0 }, editQueryOptions(id));
  const defaultValues = useBuiltValues(query.data, EquipmentFormMapper.toFormFormat);
  const update = useUpdateEquipment({ onSuccess: () => void query.refetch() });

  const save = (values: EquipmentFormValues) => {
    if (update.isPending || id === undefined || !defaultValues) return;
    update.mutate({ input: equipmentUpdateInput(values, defaultValues, id) });
  };

  return (
    <EditPageFrame
      isFetched={query.isFetched || id === undefined}
      hasRecord={Boolean(query.data)}
      isReady={Boolean(defaultValues)}
      isPending={update.isPending}
    >
      <FormContainer<EquipmentFormValues>
        action={FormMode.EDIT}
        defaultValues={defaultValues}
        formSchema={equipmentSchema}
        mode="onChange"
        onSubmit={save}
      >
        <EquipmentEditTabs />
        <SaveResultDialogs
          isSuccess={update.isSuccess}
          error={update.error}
          title={T('success:entityUpdated:title', { entity: 'equipment' })}
          message={T('success:entityUpdated:message', { entity: 'equipment' })}
          refusedTitle={T('error:registration:editRefused')}
        />
      </FormContainer>
    </EditPageFrame>
  );
}

function EquipmentEditTabs() {
  const { handleCloseForm } = useFormContext();
  return (
    <TabsPage
      tabs={[
        {
          value: 'details',
          content: (
            <Flex direction="column" py="6" data-edit-details="equipment">
              <EquipmentDataFields />
            </Flex>
          ),
        },
        { value: 'photo', content: <EditPhotoTab entity={PhotoEntity.EQUIPMENT} /> },
      ]}
      onClose={() => void handleCloseForm()}
    />
  );
}
