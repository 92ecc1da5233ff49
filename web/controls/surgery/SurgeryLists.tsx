// The two surgery lists of the flow screens (waiting for this kiosk's step, and passed it in the last
// 24 hours), their cards, and the day filter buttons above them.
import { useState, type CSSProperties, type ReactNode } from 'react';
import { LuClock } from 'react-icons/lu';
import { useFilterContext } from '../filters/FilterContext';
import { capitalize, DateFormat, dateTimeRange, isDavroClient, T } from '@web/foundation';
import { Badge, Text } from '@web/foundation/ui';
import { Box, Flex, SimpleGrid, Stack } from 'styled-system/jsx';
import { useSurgeries } from './api/surgeries';
import type { SurgeryRecord } from './api/types';
import { TitleCountBanner } from './flow/pieces';
import { cssColor } from './cssColor';
import { statusDetailsAt } from './status';
import { useSurgeryFilters } from './surgeryFilters';

export const RELEASED_WINDOW_MS = 24 * 3_600_000;

export interface SurgeryListsOptions {
  availableFilters?: Record<string, unknown>;
  releasedFilters?: Record<string, unknown>;
  releasedDateField: string;
  ignoreReleasedEndedAtNull?: boolean;
}

/** The where of both lists; departments chosen in the filter go under the room's department. */
export function surgeryListWhere(
  userFilters: Record<string, unknown>,
  scope: { departmentIdFilter: Record<string, unknown>; locationIdFilter: Record<string, unknown> },
) {
  const { departmentId, ...rest } = userFilters as { departmentId?: { in: unknown[] } };
  const filters: Record<string, unknown> = { ...rest };
  if (departmentId?.in?.length)
    filters.location = { department: { id: { in: departmentId.in.map((id) => Number(id)) } } };
  return { ...filters, ...scope.departmentIdFilter, ...scope.locationIdFilter, isCancelled: false };
}

export function useSurgeryLists({
  availableFilters = {},
  releasedFilters = {},
  releasedDateField,
  ignoreReleasedEndedAtNull,
}: SurgeryListsOptions) {
  const { adjustedFiltersQuery, orderBy } = useFilterContext();
  const scope = useSurgeryFilters();
  // Fixed when the screen opens: a screen left open over midnight keeps its window.
  const [since] = useState(() => new Date(Date.now() - RELEASED_WINDOW_MS).toISOString());
  const order = orderBy ?? { startDate: 'asc' };
  const common = surgeryListWhere(adjustedFiltersQuery, scope);
  const available = useSurgeries({ where: { endedAt: null, ...common, ...availableFilters }, orderBy: order });
  const keepEndedAt = releasedDateField === 'endedAt' || ignoreReleasedEndedAtNull;
  const released = useSurgeries(
    {
      where: {
        [releasedDateField]: { gte: since },
        ...common,
        ...releasedFilters,
        ...(keepEndedAt ? {} : { endedAt: null }),
      },
      orderBy: order,
    },
    { enabled: Boolean(since) },
  );
  return {
    availableSurgeries: available.data ?? [],
    releasedSurgeries: released.data ?? [],
    isLoading: available.isLoading || released.isLoading,
    refetch: () => Promise.all([available.refetch(), released.refetch()]),
  };
}

export interface SurgeryCardProps extends SurgeryRecord {
  onClick?: () => void;
  cardDescription?: ReactNode;
  isPurgeCME?: boolean;
}

export function SurgeryCard({ onClick, cardDescription, isPurgeCME, ...surgery }: SurgeryCardProps) {
  const color = surgery.surgeryType?.color ?? 'gray';
  const range = dateTimeRange(surgery.startDate, surgery.endDate, DateFormat.WITH_LONG_WEEKDAY);
  const kits = surgery.kits?.length ?? 0;
  const items = surgery.items?.length ?? 0;
  const status = statusDetailsAt(surgery, new Date());
  return (
    <Stack
      // The surgery type's colour is the server's.
      style={{ '--surgery-color': cssColor(color) } as CSSProperties}
      borderWidth="2px"
      borderColor="var(--surgery-color)"
      rounded="xl"
      p="5"
      gap="2"
      _shortScreen={{ p: '4' }}
      cursor={onClick ? 'pointer' : undefined}
      onClick={onClick}
      data-surgery-list-card={surgery.id}
    >
      <Flex justify="space-between" gap="3">
        <Text fontSize="2xl" fontWeight="bold" lineClamp={1}>
          {surgery.name}
        </Text>
        {surgery.surgeryType?.name && (
          <Badge bg="var(--surgery-color)" color="white">
            {surgery.surgeryType.name}
          </Badge>
        )}
      </Flex>
      <Text lineClamp={1}>{surgery.mainDoctor}</Text>
      <Text>{capitalize(range.date)}</Text>
      <Flex justify="space-between" gap="2">
        <Text>{range.time}</Text>
        <Text data-material-count>
          {kits > 0 && (cardDescription ?? T('plural:kitWithCount', { count: kits }))}
          {!isPurgeCME && kits > 0 && items > 0 && ` ${T('common:and')} `}
          {!isPurgeCME && items > 0 && T('plural:itemWithCount', { count: items })}
        </Text>
      </Flex>
      {!isDavroClient() && (
        <Flex justify="flex-end">
          <Badge colorPalette={status.color} gap="2" data-surgery-status={status.status}>
            {status.message} <LuClock />
          </Badge>
        </Flex>
      )}
    </Stack>
  );
}

export interface SurgeryListSectionProps {
  title: string;
  surgeries: SurgeryRecord[];
  bgColor: string;
  emptyLabel: string;
  cardDescription?: ReactNode;
  onClickCard?: (id: number) => void;
}

export function SurgeryListSection({
  title,
  surgeries,
  bgColor,
  emptyLabel,
  cardDescription,
  onClickCard,
}: SurgeryListSectionProps) {
  return (
    <Stack gap="5" _shortScreen={{ gap: '2' }} data-surgery-list-section={title}>
      <TitleCountBanner title={title} count={surgeries.length} bgColor={bgColor} _shortScreen={{ py: '2' }} />
      {surgeries.length === 0 ? (
        <Box fontSize="3xl" color="gray.400" textAlign="center" py="10">
          {emptyLabel}
        </Box>
      ) : (
        <SimpleGrid columns={2} gap="1.25rem">
          {surgeries.map((surgery) => (
            <SurgeryCard
              key={surgery.id}
              {...surgery}
              cardDescription={cardDescription}
              onClick={onClickCard ? () => onClickCard(surgery.id) : undefined}
            />
          ))}
        </SimpleGrid>
      )}
    </Stack>
  );
}
