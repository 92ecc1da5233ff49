import { Flex } from '@web/foundation/ui';
import { TabsPage, useEquipmentWithBatches, useFormContext } from '@web/controls';
import { useUpdateEquipment } from '../api/updateEquipment';
import { EditPhotoTab, PhotoEntity } from '../components/EditPhotoTab';
import { EquipmentDataFields } from '../components/EquipmentDataFields';
import { EditFormFrame, editQueryOptions, recordEdit, useBuiltValues, useRouteId } from '../edit/EditPageFrame';
import { EquipmentFormMapper, equipmentUpdateInput } from '../forms/mappers';
import { equipmentSchema, type EquipmentFormValues } from '../forms/schemas';

export function EquipmentEditPage() {
  const id = useRouteId();
  const query = useEquipmentWithBatches({ id: id ?? 0 }, editQueryOptions(id));
  const defaultValues = useBuiltValues(query.data, EquipmentFormMapper.toFormFormat);
  const update = useUpdateEquipment({ onSuccess: () => void query.refetch() });
  const edit = recordEdit({
    id,
    query,
    defaultValues,
    save: update,
    submit: (values, recordId, loaded) => update.mutate({ input: equipmentUpdateInput(values, loaded, recordId) }),
  });

  return (
    <EditFormFrame<EquipmentFormValues> edit={edit} entity="equipment" formSchema={equipmentSchema}>
      <EquipmentEditTabs />
    </EditFormFrame>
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
