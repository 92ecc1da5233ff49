import { Spinner } from '@web/foundation/ui';
import { Box, Flex } from 'styled-system/jsx';
import {
  digitsOnly,
  FilterProvider,
  FilterTags,
  ListHeader,
  ListRows,
  ListTotal,
  ReadFailed,
  useFilterContext,
} from '@web/controls';
import { T, useNavigation } from '@web/foundation';
import { BackBar } from '@web/frame';
import { useEffect, type ReactNode } from 'react';
import { useBatchesByEquipment } from '../api/batchesByEquipment';
import { useEquipmentBatchesWithPagination } from '../api/equipmentBatchesWithPagination';
import { batchFilterOptions, batchHistoryFilterOptions, batchOrderOptions } from '../model/filters';
import { BatchTable } from './BatchTable';

/** Newest first, and a search by batch number that keeps only the digits typed. */
function useBatchListSetUp(total: number | undefined) {
  const { applyOrderBy, setSearchBarProps, setTotalItems } = useFilterContext();
  useEffect(() => {
    applyOrderBy(batchOrderOptions.createdAtDesc);
    setSearchBarProps({ placeholder: T('action:searchBatch'), onInput: digitsOnly, inputMode: 'numeric' });
  }, [applyOrderBy, setSearchBarProps]);
  useEffect(() => setTotalItems(total ?? 0), [total, setTotalItems]);
}

/** The total of a list's answer: loading until the first one, nothing once that read failed. */
function BatchCount({ list }: { list: { data?: unknown; isError: boolean } }) {
  const { totalItems } = useFilterContext();
  return (
    <Flex gap="4" align="center" justify="space-between" wrap="wrap">
      <FilterTags />
      <ListTotal
        entity="equipmentBatchWithCount"
        count={list.data === undefined ? undefined : totalItems}
        failed={list.isError}
      />
    </Flex>
  );
}

const useOpenBatch = () => {
  const { navigate } = useNavigation();
  return (equipmentId: number, batchId: number) => navigate(`/equipment/batch-details/${equipmentId}/${batchId}`);
};

export function EquipmentHistoryTab({ id }: { id?: number }) {
  const { adjustedFiltersQuery, orderBy, take, skip, isDialogFilterOpen } = useFilterContext();
  const list = useBatchesByEquipment(
    { id: Number(id), where: adjustedFiltersQuery, orderBy, take, skip },
    { enabled: id !== undefined },
  );
  useBatchListSetUp(list.data?.total);
  const open = useOpenBatch();
  // A new page or filter has no reply of its own yet: the spinner shows, not the last table.
  const waiting = list.data === undefined && !list.isError;
  return (
    <Flex direction="column" gap="4" w="full" data-equipment-history>
      <ListHeader showTags={false} />
      <BatchCount list={list} />
      {list.isError && list.data === undefined ? (
        <ReadFailed onRetry={() => void list.refetch()} />
      ) : waiting && !isDialogFilterOpen ? (
        <Box h="100dvh" display="flex" alignItems="center" justifyContent="center" data-history-loading>
          <Spinner size="xl" />
        </Box>
      ) : (
        list.data && <BatchTable batches={list.data.list} onClick={open} />
      )}
    </Flex>
  );
}

export function BatchHistoryPage() {
  return (
    <FilterProvider
      filterOptions={batchHistoryFilterOptions}
      orderOptions={batchOrderOptions}
      initialOrder={batchOrderOptions.createdAtDesc}
      searchFields={['batch']}
    >
      <BatchHistoryList />
    </FilterProvider>
  );
}

function BatchHistoryList() {
  const { adjustedFiltersQuery, orderBy, take, skip } = useFilterContext();
  const list = useEquipmentBatchesWithPagination({ where: adjustedFiltersQuery, orderBy, take, skip });
  useBatchListSetUp(list.data?.total);
  const open = useOpenBatch();
  return (
    <Flex direction="column" gap="4" w="full" data-batch-history>
      <BackBar title={T('menu:common:batchHistory:label')} />
      <ListHeader showTags={false} />
      <BatchCount list={list} />
      <ListRows answered={list.data !== undefined} failed={list.isError} onRetry={() => void list.refetch()}>
        <BatchTable batches={list.data?.list ?? []} onClick={open} />
      </ListRows>
    </Flex>
  );
}

export function EquipmentHistoryFilters({ children }: { children: ReactNode }) {
  return (
    <FilterProvider
      filterOptions={batchFilterOptions}
      orderOptions={batchOrderOptions}
      initialOrder={batchOrderOptions.createdAtDesc}
      searchFields={['batch']}
    >
      {children}
    </FilterProvider>
  );
}
