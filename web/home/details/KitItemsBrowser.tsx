import { Flex, Spinner } from '@chakra-ui/react';
import { EntityList, ImageCard, ListHeader, useFilterContext, type MaterialRecord } from '@web/controls';
import { EntityType, isEmptyObject, T } from '@web/foundation';
import { useEffect, useMemo, useState } from 'react';
import { useKitWithFilteredItems } from '../api/kitWithFilteredItems';
import { KitDetails } from './KitDetails';
import { KitItemDialog } from './KitItemDialog';
import type { KitItemRecord } from './types';

export interface KitItemsBrowserProps {
  id: number;
}

export function KitItemsBrowser({ id }: KitItemsBrowserProps) {
  const { adjustedFiltersQuery, orderBy, skip, take, applySearch, setTotalItems, searchTerm } = useFilterContext();
  const [openItem, setOpenItem] = useState<number>();
  const { data: kit, isLoading } = useKitWithFilteredItems({
    id,
    whereKitItems: adjustedFiltersQuery,
    orderKitItems: orderBy,
  });

  const answerItems = useMemo(() => (kit?.kitItems ?? []) as KitItemRecord[], [kit]);
  useEffect(() => {
    if (kit !== undefined) setTotalItems(answerItems.length);
  }, [kit, answerItems.length, setTotalItems]);

  const shown = useMemo(
    () =>
      applySearch(answerItems as unknown as Record<string, unknown>[]).slice(
        skip,
        skip + take,
      ) as unknown as MaterialRecord[],
    [answerItems, applySearch, skip, take],
  );
  const unfiltered = isEmptyObject(adjustedFiltersQuery) && !searchTerm;

  return (
    <Flex direction="column" align="center" gap="6" w="full" px="6" data-kit-items-browser>
      {isLoading && <Spinner size="xl" />}
      {kit && <KitDetails kit={kit} mx="0" />}
      <ListHeader withViewModeSelector entityLabel="item" />
      <EntityList
        entity={EntityType.KIT_ITEM}
        data={shown}
        withPagination
        fallback={unfiltered ? T('common:noItemLinked', { entity: 'kit' }) : undefined}
        handleSelect={(itemId) => setOpenItem(itemId)}
        cardElement={(record) => (
          <ImageCard
            cursor="pointer"
            title={record.name}
            image={record.photo}
            withQRCode={Boolean(record.barcode)}
            onClick={() => setOpenItem(record.id)}
          />
        )}
      />
      {openItem !== undefined && <KitItemDialog id={openItem} onClose={() => setOpenItem(undefined)} />}
    </Flex>
  );
}
