import { Flex, IconButton, Table, Text } from '@web/foundation/ui';
import {
  commonOrderOptions,
  defaultOrder,
  EmptyState,
  FilterProvider,
  FilterTags,
  ListHeader,
  ListRows,
  ListTotal,
  PageSizeSelect,
  TableFrame,
  TableHeaderRow,
  useFilterContext,
} from '@web/controls';
import { T, useNavigation } from '@web/foundation';
import { BackBar } from '@web/frame';
import { useEffect } from 'react';
import { LuChevronRight, LuPlus } from 'react-icons/lu';
import { useEquipmentsWithPagination } from '../api/equipmentsWithPagination';
import { equipmentFilterOptions } from '../model/filters';

export function EquipmentListPage() {
  return (
    <FilterProvider
      filterOptions={equipmentFilterOptions}
      orderOptions={commonOrderOptions}
      searchFields={['name']}
      openingOrder={defaultOrder}
    >
      <EquipmentList />
    </FilterProvider>
  );
}

function EquipmentList() {
  const { navigate } = useNavigation();
  const { adjustedFiltersQuery, orderBy, take, skip, setTotalItems, totalItems } = useFilterContext();
  const list = useEquipmentsWithPagination({ where: adjustedFiltersQuery, orderBy, take, skip });
  const total = list.data?.total ?? 0;
  const rows = list.data?.list ?? [];

  useEffect(() => setTotalItems(total), [total, setTotalItems]);

  return (
    <Flex direction="column" w="full" gap="4" data-equipment-list>
      <BackBar title={T('sidebar:equipment:title')}>
        <IconButton
          aria-label={T('action:register', { label: T('entity:equipment') })}
          size="2xl"
          onClick={() => navigate('/equipment/register')}
        >
          <LuPlus />
        </IconButton>
      </BackBar>
      <ListHeader showTags={false} />
      <Flex gap="4" align="center" justify="space-between" wrap="wrap">
        <FilterTags />
        <ListTotal
          entity="equipmentWithCount"
          count={list.data === undefined ? undefined : totalItems}
          failed={list.isError}
        />
      </Flex>
      <ListRows answered={list.data !== undefined} failed={list.isError} onRetry={() => void list.refetch()}>
        {rows.length ? (
          <>
            <TableFrame>
              <TableHeaderRow>
                <Table.ColumnHeader w="45%">{T('label:equipment')}</Table.ColumnHeader>
                <Table.ColumnHeader w="45%">{T('label:sterilizationType')}</Table.ColumnHeader>
                <Table.ColumnHeader w="10%" />
              </TableHeaderRow>
              <Table.Body>
                {rows.map((equipment) => (
                  <Table.Row
                    key={equipment.id}
                    cursor="pointer"
                    onClick={() => navigate(`/equipment/details/${equipment.id}`)}
                    data-equipment-row={equipment.id}
                  >
                    <Table.Cell>
                      <Text lineClamp={2} fontWeight="semibold">
                        {equipment.name}
                      </Text>
                      <Text lineClamp={1} color="gray.500">
                        {equipment.license}
                      </Text>
                    </Table.Cell>
                    <Table.Cell>{equipment.sterilizationType?.name}</Table.Cell>
                    <Table.Cell>
                      <IconButton aria-label={T('label:equipment')} rounded="full" variant="outline">
                        <LuChevronRight />
                      </IconButton>
                    </Table.Cell>
                  </Table.Row>
                ))}
              </Table.Body>
            </TableFrame>
            <PageSizeSelect />
          </>
        ) : (
          <EmptyState
            title={T('common:empty:default', { entity: T('entity:equipment').toLowerCase() })}
            description={T('common:empty:filters')}
          />
        )}
      </ListRows>
    </Flex>
  );
}
