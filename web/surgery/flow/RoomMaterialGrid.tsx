import { Grid, Text } from '@web/foundation/ui';
import { MaterialCard, type MaterialDetails, isKitMaterial } from '@web/controls';
import { T } from '@web/foundation';

/** A kit described by its item count, an item by its type. */
export const materialDescription = (material: MaterialDetails) =>
  isKitMaterial(material)
    ? T('plural:itemWithCount', { count: material.kitItems?.length ?? 0 })
    : typeName(material.itemType);

// The reserved list carries the item's type as a record, the read answers as its name.
const typeName = (type: unknown) =>
  typeof type === 'string' ? type : ((type as { name?: string | null } | null)?.name ?? undefined);

export function MaterialGrid({ entities, ...rest }: { entities: MaterialDetails[]; 'data-grid'?: string }) {
  return (
    <Grid columns={{ base: 2, lg: 3 }} gap="6" justifyItems="center" data-material-grid={rest['data-grid'] ?? ''}>
      {entities.map((material) => (
        <MaterialCard
          key={`${material.entity}-${material.id}`}
          data={material}
          description={materialDescription(material)}
        />
      ))}
    </Grid>
  );
}

export function RoomInputList({ entities }: { entities: MaterialDetails[] }) {
  return (
    <>
      <Text fontSize="3xl" color="gray.400" fontWeight="200" data-count-label>
        {entities.length > 0
          ? T('plural:lastMaterialConfirmed', { count: entities.length })
          : T('plural:materialRead_zero')}
      </Text>
      <MaterialGrid entities={entities} />
    </>
  );
}
