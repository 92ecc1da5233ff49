import { Text } from '@web/foundation/ui';
import { Flex } from 'styled-system/jsx';
import { EquipmentCard } from '@web/controls';
import { T, useNavigation } from '@web/foundation';
import { useEquipmentBatch } from '../api/equipmentBatch';

/** The failed batch that this one redoes, opening its details. */
export function PreviousBatchLink({ id }: { id?: number | null }) {
  const { navigate } = useNavigation();
  const previous = useEquipmentBatch({ id: Number(id) }, { enabled: Boolean(id) });
  const batch = previous.data;
  if (!batch) return null;
  return (
    <Flex direction="column" gap="4" w="full" align="center" data-previous-batch={batch.id}>
      <Text fontSize="3xl" color="gray.500" textAlign="center">
        {T('common:previousBatch')} - {batch.batch}
      </Text>
      <EquipmentCard
        name={batch.equipment?.name}
        photo={batch.equipment?.photo}
        sterilizationType={batch.equipment?.sterilizationType}
        isFailureReason
        equipmentBatch={{ ...batch, createdAt: null }}
        onClick={() => navigate(`/equipment/batch-details/${batch.equipment?.id ?? batch.equipmentId}/${batch.id}`)}
      />
    </Flex>
  );
}
