import { Button, Text } from '@web/foundation/ui';
import { Box, Flex, Grid, HStack } from 'styled-system/jsx';
import { EmptyState, EquipmentCard, MaterialCard, SearchInput, useSearch, type MaterialRecord } from '@web/controls';
import { EntityType, T } from '@web/foundation';
import { toggleVariant } from '@web/frame';
import { useMemo, useState, type ReactNode } from 'react';
import type { BatchItemLink, BatchKitLink, EquipmentBatch, EquipmentRecord } from '../api/types';
import { PreviousBatchLink } from './PreviousBatchLink';

export const MaterialKindFilter = { ALL: 'all', KITS: 'kits', ITEMS: 'items' } as const;
export type MaterialKindFilter = (typeof MaterialKindFilter)[keyof typeof MaterialKindFilter];

type KitLinks = Pick<BatchKitLink, 'kit'>[] | null | undefined;
type ItemLinks = Pick<BatchItemLink, 'item'>[] | null | undefined;

const kindWords: Record<MaterialKindFilter, string> = {
  all: 'common:material',
  kits: 'entity:kit',
  items: 'entity:item',
};

/** The batch's kits and items by the chosen kind, then by a name search that ignores case. */
export function useBatchMaterialFilter(kitLinks: KitLinks, itemLinks: ItemLinks) {
  const [kind, setKind] = useState<MaterialKindFilter>(MaterialKindFilter.ALL);
  const { searchTerm, handleSearchChange, applySearch } = useSearch();
  const kits = useMemo(
    () => (kitLinks ?? []).map((link) => ({ ...link.kit, entity: EntityType.KIT }) as MaterialRecord),
    [kitLinks],
  );
  const items = useMemo(
    () => (itemLinks ?? []).map((link) => ({ ...link.item, entity: EntityType.ITEM }) as MaterialRecord),
    [itemLinks],
  );
  const byKind = kind === 'kits' ? kits : kind === 'items' ? items : [...kits, ...items];
  return {
    kind,
    setKind,
    searchTerm,
    handleSearchChange,
    materials: applySearch(byKind),
    emptyTitle: T('common:empty:default', { entity: T(kindWords[kind]).toLowerCase() }),
  };
}

export function MaterialKindButtons({
  kind,
  onChange,
}: {
  kind: MaterialKindFilter;
  onChange: (kind: MaterialKindFilter) => void;
}) {
  const buttons: [MaterialKindFilter, string][] = [
    ['all', T('common:all')],
    ['kits', T('entity:kit')],
    ['items', T('entity:item')],
  ];
  return (
    <HStack gap="4" data-kind-buttons>
      {buttons.map(([value, label]) => (
        <Button
          key={value}
          size="xl"
          variant={toggleVariant(value, kind)}
          onClick={() => onChange(value)}
          data-kind={value}
        >
          {label}
        </Button>
      ))}
    </HStack>
  );
}

export function BatchViewFrame({ children }: { children: ReactNode }) {
  return (
    <Flex direction="column" gap="8" w="full" align="center" _shortScreen={{ gap: '4' }} data-batch-view>
      {children}
    </Flex>
  );
}

/** The batch's materials as the card shows them: kits and items counted together. */
export const materialCount = (
  batch?: { equipmentBatchKits?: unknown[] | null; equipmentBatchItems?: unknown[] | null } | null,
) => (batch?.equipmentBatchKits?.length ?? 0) + (batch?.equipmentBatchItems?.length ?? 0);

export interface BatchMaterialsViewProps {
  equipment?: (Partial<EquipmentRecord> & { isFailureReason?: boolean }) | null;
  equipmentBatch?: EquipmentBatch | null;
  equipmentBatchKits?: KitLinks;
  equipmentBatchItems?: ItemLinks;
  hideLastBatchTitle?: boolean;
  hideSearch?: boolean;
}

export function BatchMaterialsView({
  equipment,
  equipmentBatch,
  equipmentBatchKits,
  equipmentBatchItems,
  hideLastBatchTitle = false,
  hideSearch = false,
}: BatchMaterialsViewProps) {
  const filter = useBatchMaterialFilter(equipmentBatchKits, equipmentBatchItems);
  const previousBatchId = equipmentBatch?.previousBatchId;
  return (
    <BatchViewFrame>
      {equipment && (
        <EquipmentCard
          name={equipment.name}
          photo={equipment.photo}
          license={equipment.license}
          sterilizationType={equipment.sterilizationType}
          lastBatch={equipment.lastBatch}
          createdAt={equipment.createdAt}
          isFailureReason={equipment.isFailureReason}
          equipmentBatch={
            equipmentBatch
              ? {
                  ...equipmentBatch,
                  materials:
                    equipmentBatch.equipmentBatchKits || equipmentBatch.equipmentBatchItems
                      ? materialCount(equipmentBatch)
                      : undefined,
                }
              : undefined
          }
        />
      )}
      {equipmentBatch?.testRoutine?.id ? (
        <Text
          fontSize="4xl"
          fontWeight="light"
          color="gray.500"
          textAlign="center"
          css={{ '@media screen and (max-height: 720px)': { fontSize: '3xl', lineHeight: '1.2' } }}
          data-test-routine
        >
          {equipmentBatch.testRoutine.name}
        </Text>
      ) : (
        <Flex direction="column" gap="6" w="full">
          {!hideLastBatchTitle && (
            <Text fontSize="3xl" fontWeight="semibold" textAlign="center">
              {T('common:lastLinkedBatch')}
            </Text>
          )}
          {!hideSearch && (
            <Flex gap="4" align="center" wrap="wrap">
              <MaterialKindButtons kind={filter.kind} onChange={filter.setKind} />
              <SearchInput handleSearchChange={filter.handleSearchChange} />
            </Flex>
          )}
          <Box
            w="full"
            h={previousBatchId ? '20rem' : undefined}
            overflowX={previousBatchId ? 'hidden' : undefined}
            overflowY={previousBatchId ? 'auto' : undefined}
            data-batch-materials
          >
            {filter.materials.length ? (
              <Grid columns={3} gap="6">
                {filter.materials.map((material) => (
                  <MaterialCard key={`${material.entity}-${material.id}`} data={material} />
                ))}
              </Grid>
            ) : (
              <EmptyState title={filter.emptyTitle} description={T('common:empty:filters')} />
            )}
          </Box>
        </Flex>
      )}
      {previousBatchId ? <PreviousBatchLink id={previousBatchId} /> : null}
    </BatchViewFrame>
  );
}
