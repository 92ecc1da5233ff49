import { Flex, Spinner, Text } from '@chakra-ui/react';
import { EmptyState, ListHeader, useFilterContext } from '@web/controls';
import { EntityType, T } from '@web/foundation';
import { useMemo, useState } from 'react';
import { useItemHistories, useKitHistories } from '../api/histories';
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

export function EntityHistoryList({ id, entity, isFullPage }: EntityHistoryListProps) {
  const { adjustedFiltersQuery, orderBy, searchTerm } = useFilterContext();
  const variables = { where: adjustedFiltersQuery, orderBy: orderBy ?? newestFirst };
  const isKit = entity === EntityType.KIT;
  // Both hooks are called so the order of hooks never changes; only the one of this entity asks.
  const kitQuery = useKitHistories(id, variables, { enabled: isKit });
  const itemQuery = useItemHistories(id, variables, { enabled: !isKit });
  const { data, isLoading } = isKit ? kitQuery : itemQuery;
  const [opened, setOpened] = useState<EntityHistory>();

  const kept = useMemo(() => {
    const list = data ?? [];
    return searchTerm ? list.filter((history) => matchesSearch(history, searchTerm)) : list;
  }, [data, searchTerm]);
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
      {kept.length > 0 ? (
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
