import { T } from '@web/foundation';
import { BackBar } from '@web/frame';
import { Stack } from 'styled-system/jsx';
import { useContainersBySurgery } from '../api/containersBySurgery';
import { SurgeryDetailsWithFilter } from '../SurgeryDetails';
import { ContainerList } from './pieces';

/** A surgery's details with its material grouped by container, as it left the arsenal. */
export function SurgeryContainersDetails({ surgeryId, onBack }: { surgeryId: number; onBack: () => void }) {
  const { data } = useContainersBySurgery({ surgeryId });
  if (!data) return null;
  return (
    <Stack gap="8" w="full" px="6" data-containers-details={surgeryId}>
      <BackBar title={T('surgery:details')} onBack={onBack} />
      <SurgeryDetailsWithFilter id={surgeryId} hideKits hideItems />
      <ContainerList
        containers={data.containers ?? []}
        materialsOutsideContainers={data.entitiesOutsideContainers ?? []}
      />
    </Stack>
  );
}
