import { Box, Text } from '@chakra-ui/react';
import { T } from '@web/foundation';
import { MaterialList, type MaterialRecord } from '@web/controls';
import type { ContainerOutputState } from '../model/containerState';

/** The materials read, container by container, then those outside every container. */
export function ContainerReadList({
  state,
  onDelete,
}: {
  state: ContainerOutputState;
  onDelete?: (barcode: string) => void;
}) {
  const filled = state.containers.filter((container) => container.entities.length > 0);
  return (
    <Box w="full" px="10" display="flex" flexDirection="column" gap="6" data-container-list>
      {filled.map((container, index) => (
        <Box key={index} data-read-container={index + 1}>
          <Text fontSize="2xl" fontWeight="bold" mb="3">
            {T('container:name', { containerNumber: index + 1 })}
          </Text>
          <MaterialList
            entities={container.entities as MaterialRecord[]}
            onDelete={onDelete ? (at) => onDelete(container.entities[at]?.barcode ?? '') : undefined}
          />
        </Box>
      ))}
      {state.looseEntities.length > 0 && (
        <Box data-loose-materials>
          <Text fontSize="2xl" fontWeight="bold" mb="3">
            {T('container:materialsOutOfContainer')}
          </Text>
          <MaterialList
            entities={state.looseEntities as MaterialRecord[]}
            onDelete={onDelete ? (at) => onDelete(state.looseEntities[at]?.barcode ?? '') : undefined}
          />
        </Box>
      )}
    </Box>
  );
}
