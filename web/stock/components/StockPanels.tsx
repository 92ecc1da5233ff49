// The tabbed detail panels of a kit and of an item in the arsenal: their data, the kit's items or
// the item's linked items, and their history.
import { Flex, Heading, Spinner } from '@web/foundation/ui';
import { useEffect, useMemo, useState } from 'react';
import { EntityType, T } from '@web/foundation';
import {
  EntityHistoryList,
  EntityList,
  FilterProvider,
  historyFilterOptions,
  historyOrderOptions,
  ImageCard,
  ItemDetails,
  kitDetailTabs,
  kitFilterOptions,
  ListHeader,
  TabsPage,
  useFilterContext,
  type MaterialRecord,
} from '@web/controls';
import { useItemWithFilteredLinkedItems } from '../api/itemWithFilteredLinkedItems';

export interface StockPanelProps {
  id: number;
  isFullPage?: boolean;
  onClose?: () => void;
}

// Inside a dialog the panel leaves room for the dialog's own header and buttons. Written out where it is
// used, so the build finds the styles.

export function ItemLinkedItemsPanel({ id }: { id: number }) {
  const [shownId, setShownId] = useState(id);
  useEffect(() => setShownId(id), [id]);
  const { adjustedFiltersQuery, orderBy, applySearch, skip, take, setTotalItems } = useFilterContext();
  const { data: item, isLoading } = useItemWithFilteredLinkedItems({
    id: shownId,
    whereLinkedItems: adjustedFiltersQuery,
    orderLinkedItems: orderBy,
  });
  // Once an answer held linked items the section stays, so choosing one of them keeps the list.
  const [hasLinkedItems, setHasLinkedItems] = useState(false);
  useEffect(() => {
    if (item?.linkedItem) setHasLinkedItems(true);
  }, [item]);
  const found = useMemo(() => applySearch(item?.linkedItem?.items ?? []), [item, applySearch]);
  useEffect(() => {
    if (item) setTotalItems(found.length);
  }, [item, found.length, setTotalItems]);

  return (
    <Flex direction="column" align="center" gap="6" w="full" px="6" data-item-linked-items={shownId}>
      {isLoading ? (
        <Flex h="80dvh" align="center">
          <Spinner size="xl" />
        </Flex>
      ) : (
        item && <ItemDetails item={item} mx="0" />
      )}
      {hasLinkedItems && (
        <>
          <Heading as="h3" fontSize="3xl" color="gray.500">
            {T('common:linkedItems')}
          </Heading>
          <ListHeader withViewModeSelector entityLabel="item" />
          <EntityList
            entity={EntityType.ITEM}
            data={found.slice(skip, skip + take) as MaterialRecord[]}
            withPagination
            fallback={T('common:noItemLinked', { entity: 'item' })}
            handleSelect={setShownId}
            cardElement={(record) => (
              <ImageCard
                cursor="pointer"
                title={record.name}
                image={record.photo}
                withQRCode={Boolean(record.barcode)}
                onClick={() => setShownId(record.id)}
              />
            )}
          />
        </>
      )}
    </Flex>
  );
}

export function ItemStockPanel({ id, isFullPage, onClose }: StockPanelProps) {
  return (
    <TabsPage
      noFooter
      onClose={onClose}
      {...(isFullPage ? {} : { position: 'relative', h: 'calc(100dvh - 14rem)' })}
      tabs={[
        {
          value: 'details',
          content: (
            <FilterProvider filterOptions={kitFilterOptions()}>
              <ItemLinkedItemsPanel id={id} />
            </FilterProvider>
          ),
        },
        {
          value: 'history',
          content: (
            <FilterProvider filterOptions={historyFilterOptions} orderOptions={historyOrderOptions}>
              <EntityHistoryList entity={EntityType.ITEM} id={id} isFullPage={isFullPage} />
            </FilterProvider>
          ),
        },
      ]}
    />
  );
}

export function KitStockPanel({ id, isFullPage, onClose }: StockPanelProps) {
  return (
    <TabsPage
      noFooter
      onClose={onClose}
      {...(isFullPage ? {} : { position: 'relative', h: 'calc(100dvh - 14rem)' })}
      tabs={kitDetailTabs(id, isFullPage)}
    />
  );
}
