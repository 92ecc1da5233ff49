import { Box, Flex, Spinner } from '@chakra-ui/react';
import { digitsOnly, FilterProvider, FilterTags, ListHeader, useFilterContext } from '@web/controls';
import { T, useNavigation } from '@web/foundation';
import { BackBar, LabelChip } from '@web/frame';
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

function BatchCount() {
  const { getCountLabel, totalItems } = useFilterContext();
  return (
    <Flex gap="4" align="center" justify="space-between" wrap="wrap">
      <FilterTags />
      <LabelChip>{getCountLabel('equipmentBatchWithCount', totalItems)}</LabelChip>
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
      <BatchCount />
      {waiting && !isDialogFilterOpen ? (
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
      <BatchCount />
      <BatchTable batches={list.data?.list ?? []} onClick={open} />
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
