import { Flex, Spinner, Text } from '@web/foundation/ui';
import { EmptyState } from '../lists/pieces';
import { ReadFailed } from '../lists/ReadFailed';
import { ListHeader } from '../filters/ListHeader';
import { useFilteredList } from '../filters/useFilteredList';
import { EntityType, T } from '@web/foundation';
import { useState } from 'react';
import { entityHistoryVariables, ItemHistoriesDocument, KitHistoriesDocument } from './api/histories';
import { EntityHistoryDescriber } from './EntityHistoryDescriber';
import { HistoryDetailsDialog } from './HistoryDetailsDialog';
import { HistoryTable } from './HistoryTable';
import type { EntityHistory } from './types';

export interface EntityHistoryListProps {
  id: number;
  entity: EntityType;
  isFullPage?: boolean;
}

const newestFirst = { createdAt: 'desc' };

function matchesSearch(history: EntityHistory, search: string): boolean {
  const needle = search.toLowerCase();
  return [history.historyType?.name, EntityHistoryDescriber.getDescription(history), history.createdByUser?.name].some(
    (text) => (text ?? '').toLowerCase().includes(needle),
  );
}

const searchHistories = (histories: EntityHistory[], search: string) =>
  search ? histories.filter((history) => matchesSearch(history, search)) : histories;

export function EntityHistoryList({ id, entity, isFullPage }: EntityHistoryListProps) {
  const isKit = entity === EntityType.KIT;
  // The whole history comes in one answer, searched here; the table pages it.
  const {
    rows: kept,
    data,
    isLoading,
    isError,
    query,
  } = useFilteredList(isKit ? KitHistoriesDocument : ItemHistoriesDocument, {
    variables: ({ where, orderBy }) =>
      entityHistoryVariables(id, isKit ? EntityType.KIT : EntityType.ITEM, { where, orderBy: orderBy ?? newestFirst }),
    paging: 'none',
    search: searchHistories,
  });
  const [opened, setOpened] = useState<EntityHistory>();
  const owner = data?.[0]?.kit ?? data?.[0]?.item;

  return (
    <Flex direction="column" gap="6" w="full" px="6" data-history-list>
      {owner?.name && (
        <Text fontSize="2xl" fontWeight="bold">
          {owner.name}
        </Text>
      )}
      <ListHeader />
      {isLoading && <Spinner size="xl" alignSelf="center" />}
      {/* A failed read is not an empty history: it says so, in place, without a dialog. */}
      {isError && data === undefined ? (
        <ReadFailed onRetry={() => void query.refetch()} />
      ) : kept.length > 0 ? (
        <HistoryTable histories={kept} isFullPage={isFullPage} onOpen={setOpened} />
      ) : (
        !isLoading && <EmptyState title={T('common:empty:default', { entity: T('entity:history').toLowerCase() })} />
      )}
      <HistoryDetailsDialog history={opened} open={opened !== undefined} onClose={() => setOpened(undefined)} />
    </Flex>
  );
}

export function KitHistoryList(props: Omit<EntityHistoryListProps, 'entity'>) {
  return <EntityHistoryList {...props} entity={EntityType.KIT} />;
}
