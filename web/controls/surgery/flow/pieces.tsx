// The banner and container list of the material flows.
import { useState, type CSSProperties } from 'react';
import { MaterialCard } from '../../lists/cards';
import type { MaterialRecord } from '../../lists/entities';
import { T } from '@web/foundation';
import { ErrorDialog } from '@web/frame';
import { Text } from '@web/foundation/ui';
import { Flex, SimpleGrid, Stack, type FlexProps } from 'styled-system/jsx';
import type { MaterialDetails } from '../api/stockOutputDetails';
import { cssColor } from '../cssColor';
import type { ContainerEntity } from '../api/types';

export interface TitleCountBannerProps extends FlexProps {
  title: string;
  count: number;
  /** A colour of the theme, as `primary.500`. */
  bgColor: string;
}

export function TitleCountBanner({ title, count, bgColor, ...props }: TitleCountBannerProps) {
  return (
    <Flex
      // A flow describes its sections as data, so their colour reaches the style as a variable.
      style={{ '--banner-bg': cssColor(bgColor) } as CSSProperties}
      bgColor="var(--banner-bg)"
      color="white"
      rounded="lg"
      px="5"
      py="3"
      justify="space-between"
      fontSize="2xl"
      w="full"
      data-title-count={title}
      {...props}
    >
      <Text>{title}</Text>
      <Text data-count>{count}</Text>
    </Flex>
  );
}

type Material = MaterialRecord & { entity?: string | null };

/** A material as the server lists it in a container, or as a reading took it. */
type ListedMaterial = ContainerEntity | MaterialDetails;

export interface ContainerListProps {
  containers: { id: number; entities?: ListedMaterial[] | null }[];
  materialsOutsideContainers: ListedMaterial[];
  onDelete?: (barcode: string) => void;
}

export function ContainerList({ containers, materialsOutsideContainers, onDelete }: ContainerListProps) {
  const [asking, setAsking] = useState<Material>();
  const filled = containers.filter((container) => (container.entities ?? []).length > 0);
  const card = (material: Material, description: string | undefined, key: string) => (
    <MaterialCard
      key={key}
      data={{ ...material, location: null, entity: material.entity ?? undefined }}
      description={description}
      showItemCount={description === undefined}
      onDelete={onDelete && material.barcode ? () => setAsking(material) : undefined}
    />
  );
  return (
    <Stack gap="6" w="full" data-container-list>
      {filled.length > 0 && (
        <TitleCountBanner title={T('container:materialsInContainer')} count={filled.length} bgColor="primary.500" />
      )}
      {filled.length > 0 && (
        <SimpleGrid columns={{ base: 2, lg: 3 }} gap="6">
          {containers.flatMap((container, position) =>
            (container.entities ?? []).map((material) =>
              card(
                material as Material,
                `Container ${position + 1}`,
                `${container.id}-${material.entity}-${material.id}`,
              ),
            ),
          )}
        </SimpleGrid>
      )}
      {materialsOutsideContainers.length > 0 && (
        <>
          <TitleCountBanner
            title={T('container:materialsOutOfContainer')}
            count={materialsOutsideContainers.length}
            bgColor="primary.500"
          />
          <SimpleGrid columns={{ base: 2, lg: 3 }} gap="6">
            {materialsOutsideContainers.map((material) =>
              card(material as Material, undefined, `out-${material.entity}-${material.id}`),
            )}
          </SimpleGrid>
        </>
      )}
      {onDelete && (
        <ErrorDialog
          open={asking !== undefined}
          title={T('action:delete', { label: asking?.entity ?? '' })}
          message={T('action:deleteConfirmationWithEntity', { entity: asking?.entity ?? '' })}
          closeButtonLabel="cancel"
          confirmButtonLabel="delete"
          onClose={() => setAsking(undefined)}
          onConfirm={() => {
            if (asking?.barcode) onDelete(asking.barcode);
            setAsking(undefined);
          }}
        />
      )}
    </Stack>
  );
}
