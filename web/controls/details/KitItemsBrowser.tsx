import { Flex, Spinner } from '@web/foundation/ui';
import { EntityList, ImageCard } from '../lists/cards';
import { materialPhotoUrl } from '../lists/entities';
import { ListHeader } from '../filters/ListHeader';
import { useFilterContext } from '../filters/FilterContext';
import { useFilteredList } from '../filters/useFilteredList';
import { EntityType, isEmptyObject, T } from '@web/foundation';
import { useState } from 'react';
import { KitWithFilteredItemsDocument } from './api/kitWithFilteredItems';
import { KitDetails } from './KitDetails';
import { KitItemDialog } from './KitItemDialog';
import type { KitRecord } from './types';

export interface KitItemsBrowserProps {
  id: number;
}

const itemsOf = (kit: KitRecord | null) => kit?.kitItems;

export function KitItemsBrowser({ id }: KitItemsBrowserProps) {
  const { adjustedFiltersQuery, searchTerm } = useFilterContext();
  const [openItem, setOpenItem] = useState<number>();
  // The server filters and orders the kit's items; the search and the page are applied here.
  const {
    rows: shown,
    data: kit,
    isLoading,
  } = useFilteredList(KitWithFilteredItemsDocument, {
    variables: ({ where, orderBy }) => ({ id, whereKitItems: where, orderKitItems: orderBy }),
    rows: itemsOf,
    paging: 'page',
  });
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
            image={materialPhotoUrl(record.photo)}
            withQRCode={Boolean(record.barcode)}
            onClick={() => setOpenItem(record.id)}
          />
        )}
      />
      {openItem !== undefined && <KitItemDialog id={openItem} onClose={() => setOpenItem(undefined)} />}
    </Flex>
  );
}
