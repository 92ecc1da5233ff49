import { Box, Flex, IconButton, Table, Text } from '@web/foundation/ui';
import { PageButtons } from '../filters/PageSizeSelect';
import { TableFrame, TableHeaderRow } from '../lists/pieces';
import { DateFormat, formatDate, relativeDayText, T } from '@web/foundation';
import { useEffect, useState } from 'react';
import { LuEye } from 'react-icons/lu';
import { HistoryDescriptionText, HistoryTypeBadge, HistoryUser } from './HistoryBits';
import type { EntityHistory } from './types';

export interface HistoryTableProps {
  histories: EntityHistory[];
  isFullPage?: boolean;
  onOpen: (history: EntityHistory) => void;
}

export function HistoryTable({ histories, isFullPage, onOpen }: HistoryTableProps) {
  const pageSize = isFullPage ? 12 : 11;
  const [page, setPage] = useState(1);
  useEffect(() => setPage(1), [histories]);
  const pages = Math.max(1, Math.ceil(histories.length / pageSize));
  const shown = histories.slice((page - 1) * pageSize, page * pageSize);

  return (
    <Box w="full" data-history-table>
      <TableFrame>
        <TableHeaderRow>
          <Table.ColumnHeader>{T('label:date')}</Table.ColumnHeader>
          <Table.ColumnHeader>{T('label:event')}</Table.ColumnHeader>
          <Table.ColumnHeader>{T('label:description')}</Table.ColumnHeader>
          <Table.ColumnHeader>{T('label:responsible')}</Table.ColumnHeader>
          <Table.ColumnHeader />
        </TableHeaderRow>
        <Table.Body>
          {shown.map((history) => (
            <Table.Row key={history.id} data-history-row={history.id}>
              <Table.Cell>
                <Text fontWeight="bold">{history.createdAt ? relativeDayText(history.createdAt) : ''}</Text>
                <Text color="gray.500" data-history-time>
                  {formatDate(history.createdAt, DateFormat.TIME)}
                </Text>
              </Table.Cell>
              <Table.Cell>
                <HistoryTypeBadge history={history} />
              </Table.Cell>
              <Table.Cell>
                <HistoryDescriptionText history={history} lines={2} />
              </Table.Cell>
              <Table.Cell>
                <HistoryUser user={history.createdByUser} />
              </Table.Cell>
              <Table.Cell>
                <IconButton aria-label="Details" variant="ghost" onClick={() => onOpen(history)}>
                  <LuEye />
                </IconButton>
              </Table.Cell>
            </Table.Row>
          ))}
        </Table.Body>
      </TableFrame>
      <Flex align="center" justify="space-between" py="4">
        <PageButtons page={page} pages={pages} onPage={setPage} data-history-pages />
        <Text color="gray.500">{T('plural:itemWithCount', { count: histories.length })}</Text>
      </Flex>
    </Box>
  );
}
