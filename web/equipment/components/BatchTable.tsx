import { Badge, Box, IconButton, Table, Text } from '@web/foundation/ui';
import { EmptyState, PageSizeSelect, TableFrame, TableHeaderRow } from '@web/controls';
import { batchStatusColors, DateFormat, formatDate, T, type BatchStatus } from '@web/foundation';
import { LuChevronRight } from 'react-icons/lu';
import type { BatchRow } from '../api/types';
import { materialCount } from './BatchMaterialsView';

export interface BatchTableProps {
  batches: BatchRow[];
  onClick: (equipmentId: number, batchId: number) => void;
}

export function BatchTable({ batches, onClick }: BatchTableProps) {
  if (!batches.length)
    return (
      <EmptyState
        title={T('common:empty:default', { entity: T('entity:equipment').toLowerCase() })}
        description={T('common:empty:filters')}
      />
    );
  return (
    <Box w="full" data-batch-table>
      <TableFrame>
        <TableHeaderRow>
          <Table.ColumnHeader w="20%">{T('label:dateAndHour')}</Table.ColumnHeader>
          <Table.ColumnHeader w="40%">{T('label:batch')}</Table.ColumnHeader>
          <Table.ColumnHeader w="25%">{T('label:status')}</Table.ColumnHeader>
          <Table.ColumnHeader w="10%">{T('label:materials')}</Table.ColumnHeader>
          <Table.ColumnHeader w="5%" />
        </TableHeaderRow>
        <Table.Body>
          {batches.map((batch) => {
            const status = batch.status as BatchStatus | undefined;
            const color = status ? batchStatusColors[status] : 'gray';
            // Each palette named here, so the style sheet holds it.
            const palette =
              color === 'green'
                ? 'green'
                : color === 'blue'
                  ? 'blue'
                  : color === 'red'
                    ? 'red'
                    : color === 'yellow'
                      ? 'yellow'
                      : 'gray';
            return (
              <Table.Row key={batch.id} borderWidth="0" data-batch-row={batch.id}>
                <Table.Cell color="gray.500">
                  <Text>{formatDate(batch.createdAt, DateFormat.DATE)}</Text>
                  <Text>{formatDate(batch.createdAt, DateFormat.TIME)}</Text>
                </Table.Cell>
                <Table.Cell>
                  <Text fontWeight="semibold">
                    {batch.batch}
                    {batch.testRoutine ? ` - ${batch.testRoutine.name ?? ''}` : ''}
                  </Text>
                  <Text color="gray.500" lineClamp={1}>
                    {batch.equipment?.name}
                  </Text>
                </Table.Cell>
                <Table.Cell>
                  {status && (
                    <Badge size="lg" colorPalette={palette} borderWidth="1px" borderColor="colorPalette.500">
                      {T(`equipment:batch:status:${status}`)}
                    </Badge>
                  )}
                </Table.Cell>
                <Table.Cell data-material-count>{materialCount(batch)}</Table.Cell>
                <Table.Cell>
                  <IconButton
                    aria-label={T('equipment:batch:details')}
                    rounded="full"
                    variant="outline"
                    onClick={() => onClick(Number(batch.equipment?.id ?? batch.equipmentId), batch.id)}
                  >
                    <LuChevronRight />
                  </IconButton>
                </Table.Cell>
              </Table.Row>
            );
          })}
        </Table.Body>
      </TableFrame>
      <PageSizeSelect />
    </Box>
  );
}
