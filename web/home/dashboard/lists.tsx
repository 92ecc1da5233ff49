// The dashboard's drill-down lists: kits behind three cards and the surgeries done.
import { Badge, Flex, IconButton, Table, Text } from '@web/foundation/ui';
import { memo, useCallback, useDeferredValue, useMemo, useState, type CSSProperties } from 'react';
import { cssColor, KitCard, SearchInput, TableFrame, TableHeaderRow, useSearch, VirtualTableBody } from '@web/controls';
import { BackBar } from '@web/frame';
import { durationText, EntityType, T, toDate } from '@web/foundation';
import { useNavigate } from 'react-router';
import { LuEye } from 'react-icons/lu';
import type { DashboardAnswer, DashboardKit, DashboardSurgery } from '../api/dashboard';
import { useDashboard } from './useDashboard';

// A list opened from its card shows the answer the card was counted from: a read of the whole
// dashboard (every kit) again would only make the list wait.
const cardsAnswer = { staleTime: 60_000 };

/**
 * The records whose name holds the search, ignoring case. The names are lowered once per answer, and
 * the rows follow the search a moment after the key: the key shows in the field first, and the rows
 * of the key before are not drawn while a later one waits.
 */
function useNameSearch<R extends { name?: string | null }>(records: R[] | null | undefined) {
  const [term, setTerm] = useState('');
  const deferred = useDeferredValue(term);
  const keyed = useMemo(
    () => (records ?? []).map((record) => [record, (record.name ?? '').toLowerCase()] as const),
    [records],
  );
  const found = useMemo(() => {
    const needle = deferred.toLowerCase();
    return needle
      ? keyed.filter(([, name]) => name.includes(needle)).map(([record]) => record)
      : keyed.map(([record]) => record);
  }, [keyed, deferred]);
  return { found, setTerm };
}

// A row is drawn again only when its record changes.
const KitRow = memo(function KitRow({ kit, onOpen }: { kit: DashboardKit; onOpen: (id: DashboardKit['id']) => void }) {
  return <KitCard {...kit} entity={EntityType.KIT} onClick={() => onOpen(kit.id)} />;
});

const kitKey = (kit: DashboardKit) => kit.id;

function KitsList({
  title,
  pick,
  name,
}: {
  title: string;
  pick: (answer: DashboardAnswer) => DashboardKit[] | null | undefined;
  name: string;
}) {
  const { data } = useDashboard(cardsAnswer);
  const navigate = useNavigate();
  const { found: kits, setTerm } = useNameSearch(useMemo(() => (data ? pick(data) : undefined), [data, pick]));
  const open = useCallback((id: DashboardKit['id']) => void navigate(`/dashboard/kit-details?id=${id}`), [navigate]);
  const renderRow = useCallback((kit: DashboardKit) => <KitRow key={kit.id} kit={kit} onOpen={open} />, [open]);
  // Off the window's edges: the real window draws its scroll bar over the page's right edge.
  return (
    <Flex direction="column" gap="6" w="full" px="6" data-dashboard-list={name}>
      <BackBar title={title} />
      <SearchInput handleSearchChange={setTerm} />
      <TableFrame>
        <TableHeaderRow>
          <Table.ColumnHeader>{T('label:material')}</Table.ColumnHeader>
          <Table.ColumnHeader>{T('label:location')}</Table.ColumnHeader>
          <Table.ColumnHeader>{T('label:status')}</Table.ColumnHeader>
          <Table.ColumnHeader>{T('label:items')}</Table.ColumnHeader>
          <Table.ColumnHeader />
        </TableHeaderRow>
        <VirtualTableBody rows={kits} rowKey={kitKey} renderRow={renderRow} />
      </TableFrame>
    </Flex>
  );
}

export function KitsInCleaningList() {
  return (
    <KitsList
      name="kits-in-cleaning"
      title={T('dashboard:kitsInCleaning:title')}
      pick={(answer) => answer.cleaningKits}
    />
  );
}

export function KitsInStockList() {
  return (
    <KitsList
      name="kits-in-stock"
      title={T('common:entityInArsenal', { entity: T('label:kits') })}
      pick={(answer) => answer.totalKits}
    />
  );
}

export function KitsInSurgeryList() {
  return <KitsList name="kits-in-surgery" title="Kits na Sala de Cirurgia" pick={(answer) => answer.surgeryRoomKits} />;
}

/** Whole minutes from the start to the end, or nothing unless both are set. */
export function surgeryDuration(surgery: Pick<DashboardSurgery, 'startedAt' | 'endedAt'>): string {
  const start = toDate(surgery.startedAt);
  const end = toDate(surgery.endedAt);
  if (!surgery.startedAt || !surgery.endedAt || !start || !end) return '';
  return durationText(Math.trunc((end.getTime() - start.getTime()) / 60_000));
}

function SurgeryDoneRow({ surgery }: { surgery: DashboardSurgery }) {
  const navigate = useNavigate();
  const open = () => void navigate(`/dashboard/surgery-details?id=${surgery.id}`);
  return (
    <Table.Row data-surgery-row={surgery.id}>
      <Table.Cell cursor="pointer" onClick={open}>
        <Text fontSize="lg" lineClamp={2}>
          {surgery.name}
        </Text>
        <Text color="gray.500" lineClamp={1}>
          {surgery.medicalSpecialty?.name}
        </Text>
      </Table.Cell>
      <Table.Cell>
        {surgery.surgeryType && (
          <Badge
            rounded="full"
            color="white"
            // The surgery type's colour is the server's.
            style={{ '--surgery-color': cssColor(surgery.surgeryType.color ?? '') } as CSSProperties}
            bg={surgery.surgeryType.color ? 'var(--surgery-color)' : undefined}
          >
            {surgery.surgeryType.name}
          </Badge>
        )}
      </Table.Cell>
      <Table.Cell>
        {surgery.location && (
          <Badge variant="outline" colorPalette="gray">
            {surgery.location.name}
          </Badge>
        )}
      </Table.Cell>
      <Table.Cell data-duration>{surgeryDuration(surgery)}</Table.Cell>
      <Table.Cell>{surgery.kits?.length ?? 0}</Table.Cell>
      <Table.Cell>
        <IconButton aria-label="Details" variant="outline" onClick={open}>
          <LuEye />
        </IconButton>
      </Table.Cell>
    </Table.Row>
  );
}

export function SurgeriesDoneList() {
  const { data } = useDashboard(cardsAnswer);
  const { handleSearchChange, applySearch } = useSearch(['name']);
  const surgeries = applySearch(data?.recentSurgeries);
  return (
    <Flex direction="column" gap="6" w="full" px="6" data-dashboard-list="surgeries-done">
      <BackBar title={T('dashboard:surgeryDone:title')} />
      <SearchInput handleSearchChange={handleSearchChange} />
      <TableFrame>
        <TableHeaderRow>
          <Table.ColumnHeader>{T('label:name')}</Table.ColumnHeader>
          <Table.ColumnHeader>{T('label:surgeryType')}</Table.ColumnHeader>
          <Table.ColumnHeader>{T('label:surgeryRoom')}</Table.ColumnHeader>
          <Table.ColumnHeader>{T('label:duration')}</Table.ColumnHeader>
          <Table.ColumnHeader>{T('label:items')}</Table.ColumnHeader>
          <Table.ColumnHeader />
        </TableHeaderRow>
        <VirtualTableBody
          rows={surgeries}
          rowKey={(surgery) => surgery.id}
          renderRow={(surgery) => <SurgeryDoneRow key={surgery.id} surgery={surgery} />}
        />
      </TableFrame>
    </Flex>
  );
}
