// One surgery: the card with its schedule, team, place, patient and status, then its kits and items.
import { Box, Flex, Heading, Spinner, Stack, Tag, Text } from '@web/foundation/ui';
import type { ReactNode } from 'react';
import { LuClock } from 'react-icons/lu';
import { FilterProvider, useFilterContext } from '../filters/FilterContext';
import { kitFilterOptions } from '../filters/kitFilters';
import { ListHeader } from '../filters/ListHeader';
import { EntityList } from '../lists/cards';
import { MaterialSection } from '../lists/MaterialSection';
import {
  capitalize,
  DateFormat,
  dateTimeRange,
  formatDate,
  formatDatePart,
  isDavroClient,
  isVestraClient,
  T,
} from '@web/foundation';
import { useSurgery } from './api/surgery';
import type { SurgeryRecord } from './api/types';
import { statusDetailsAt, type SurgeryStatusDetails } from './status';

export interface SurgeryDetailsData {
  surgery: SurgeryRecord;
  isLoading: boolean;
  timeInfo: SurgeryStatusDetails | null;
  timeInterval: ReturnType<typeof dateTimeRange>;
  startSurgery: string;
  endSurgery: string;
  birthDate: string;
  kitsToDisplay: NonNullable<SurgeryRecord['kits']>;
  itemsToDisplay: NonNullable<SurgeryRecord['items']>;
  descriptionText: string;
}

/** A surgery that does not exist yet, shown as it will be: the chosen surgery center by its label. */
export interface SurgeryPreview {
  surgery: SurgeryRecord;
  surgeryCenter?: string;
}

export function useSurgeryDetails({ id, preview }: { id?: number; preview?: SurgeryPreview }) {
  const { adjustedFiltersQuery, orderBy, applySearch } = useFilterContext();
  const query = useSurgery(
    { id: id ?? 0, whereKits: adjustedFiltersQuery, orderKits: orderBy },
    // Every opening loads the surgery anew.
    { enabled: !preview && Boolean(id), gcTime: 0 },
  );
  const surgery = preview ? preview.surgery : query.data;
  if (!surgery) return undefined;
  return surgeryDetailsData(surgery, { isPreview: Boolean(preview), isLoading: query.isLoading, applySearch });
}

/** The details of a surgery record at hand, for a card that needs no query of its own. */
export function surgeryDetailsData(
  surgery: SurgeryRecord,
  {
    isPreview = false,
    isLoading = false,
    applySearch = (list) => list,
  }: {
    isPreview?: boolean;
    isLoading?: boolean;
    applySearch?: <T extends { name?: string | null }>(list: T[]) => T[];
  } = {},
): SurgeryDetailsData {
  return {
    surgery,
    isLoading,
    timeInfo: isPreview ? null : statusDetailsAt(surgery, new Date()),
    timeInterval: dateTimeRange(surgery.startDate, surgery.endDate, DateFormat.WITH_LONG_WEEKDAY),
    startSurgery: formatDate(surgery.startDate, DateFormat.TIME),
    endSurgery: formatDate(surgery.endDate, DateFormat.TIME),
    birthDate: formatDatePart(surgery.patientBirthDate),
    kitsToDisplay: applySearch(surgery.kits ?? []),
    itemsToDisplay: applySearch(surgery.items ?? []),
    descriptionText: surgery.description || surgery.observation || '',
  };
}

// The card's sizes on a screen (the smaller on extra-large screens) and on paper, each a choice between
// literals so they are known when the page is built.
function CardTag({
  isPrinting,
  palette,
  children,
  ...rest
}: {
  isPrinting?: boolean | null;
  palette: string;
  children: ReactNode;
  'data-surgery-status'?: string | number;
}) {
  return (
    <Tag.Root
      size={isPrinting ? 'lg' : { base: 'xl', xl: 'md' }}
      colorPalette={palette}
      rounded="full"
      flexShrink={0}
      data-card-tag
      {...rest}
    >
      <Tag.Label
        fontSize={isPrinting ? 'lg' : { base: '2xl', xl: 'lg' }}
        display="flex"
        alignItems="center"
        gap="2"
        lineHeight="short"
      >
        {children}
      </Tag.Label>
    </Tag.Root>
  );
}

export interface SurgeryDetailsCardProps {
  data: SurgeryDetailsData;
  preview?: SurgeryPreview;
  isPrinting?: boolean;
  onClose?: () => void;
}

export function SurgeryDetailsCard({ data, preview, isPrinting, onClose }: SurgeryDetailsCardProps) {
  const { surgery, timeInfo, timeInterval } = data;
  const vestra = isVestraClient();
  const center = surgery.location?.department?.name ?? preview?.surgeryCenter ?? '';
  const showStatus = !isDavroClient() && !preview && timeInfo && !isPrinting;
  return (
    <Stack
      borderWidth="2px"
      borderColor="primary.500"
      rounded="2xl"
      p={isPrinting ? '3' : '7'}
      gap={isPrinting ? '1' : { base: '6', xl: '2' }}
      // A short screen keeps the card tight, so the kits under it start in the first view.
      _shortScreen={isPrinting ? undefined : { p: '4', gap: '0' }}
      // The size of every line under the title.
      fontSize={isPrinting ? 'lg' : { base: '3xl', xl: 'xl' }}
      // Its own line height, in proportion to each line's font: a length inherited from where the card
      // stands cut the accents of its clamped capitals.
      lineHeight="1.5"
      cursor={onClose ? 'pointer' : undefined}
      onClick={onClose}
      data-surgery-card={surgery.id}
    >
      <Flex justify="space-between" align="start" gap="4">
        {/* The heading's own line height suits its own size; clamped at a larger one it cut the letters. */}
        <Heading
          fontSize={isPrinting ? '2xl' : { base: '5xl', xl: '3xl' }}
          lineHeight="1.2"
          textTransform="uppercase"
          lineClamp={2}
          textWrap="wrap"
          data-surgery-name
        >
          {surgery.name}
        </Heading>
        {surgery.surgeryType?.name && (
          <CardTag isPrinting={isPrinting} palette="primary">
            {surgery.surgeryType.name}
          </CardTag>
        )}
      </Flex>
      {surgery.mainDoctor && (
        <Flex gap="3" align="center">
          <Text textTransform="uppercase">{surgery.mainDoctor}</Text>
          <CardTag isPrinting={isPrinting} palette="green">
            {T('label:mainDoctor')}
          </CardTag>
        </Flex>
      )}
      {(surgery.medicalTeam ?? []).map((member) => (
        <Flex key={member} gap="3" align="center" data-team-member>
          <Text textTransform="uppercase">{member}</Text>
          <CardTag isPrinting={isPrinting} palette="gray">
            {T('common:team')}
          </CardTag>
        </Flex>
      ))}
      <Text data-surgery-date>{capitalize(timeInterval.date)}</Text>
      <Flex gap="6">
        <Text>
          {T('label:initHour')}: {data.startSurgery}
        </Text>
        <Text>
          {T('label:endHour')}: {data.endSurgery}
        </Text>
      </Flex>
      {data.kitsToDisplay.length > 0 && (
        <Text>
          {T('common:numberOf', { entity: T('plural:kit', { count: data.kitsToDisplay.length }) })}{' '}
          {data.kitsToDisplay.length}
        </Text>
      )}
      <Text data-surgery-place>
        {T('label:local')}: {center} - {surgery.location?.name ?? ''}
      </Text>
      {vestra && (
        <>
          <Text>
            {T('label:patientName')}: {(surgery.patientName ?? '').toUpperCase()}
          </Text>
          <Text>
            {T('label:motherName')}: {(surgery.patientMotherName ?? '').toUpperCase()}
          </Text>
          <Text>
            {T('label:birthDate')}: {data.birthDate}
          </Text>
        </>
      )}
      {data.descriptionText && (
        <Text textTransform="uppercase" lineClamp={5} textWrap="wrap">
          {T(vestra ? 'label:observation' : 'label:description')}: {data.descriptionText}
        </Text>
      )}
      {showStatus && (
        <Flex justify="flex-end">
          <CardTag isPrinting={isPrinting} palette={timeInfo.color} data-surgery-status={timeInfo.status}>
            <LuClock /> {timeInfo.message}
          </CardTag>
        </Flex>
      )}
    </Stack>
  );
}

export interface SurgeryDetailsOptions {
  hideKits?: boolean;
  hideItems?: boolean;
  isPrinting?: boolean;
  preview?: SurgeryPreview;
}

export function SurgeryDetailsView({
  data,
  options = {},
  onClose,
  onDelete,
}: {
  data: SurgeryDetailsData;
  options?: SurgeryDetailsOptions;
  onClose?: () => void;
  onDelete?: (id: number) => void;
}) {
  return (
    <Stack
      gap={options.isPrinting ? '4' : '10'}
      _shortScreen={options.isPrinting ? undefined : { gap: '4' }}
      w="full"
      data-surgery-details
    >
      <SurgeryDetailsCard data={data} preview={options.preview} isPrinting={options.isPrinting} onClose={onClose} />
      {!options.hideKits && data.kitsToDisplay.length > 0 && (
        <Stack gap="4" data-surgery-kits>
          <Heading size="2xl">{T('plural:kit_other')}</Heading>
          <ListHeader withViewModeSelector />
          <EntityList entity="Kit" data={data.kitsToDisplay} handleDelete={onDelete} />
        </Stack>
      )}
      {!options.hideItems && data.itemsToDisplay.length > 0 && (
        <MaterialSection
          title={T('plural:item_other')}
          entity="Item"
          records={data.itemsToDisplay}
          onDelete={onDelete}
          data-surgery-items
        />
      )}
    </Stack>
  );
}

function DetailsBody({ id, preview, onClose, onDelete, ...options }: SurgeryDetailsWithFilterProps) {
  const data = useSurgeryDetails({ id, preview });
  if (!data)
    return (
      <Flex justify="center" py="20" w="full">
        <Spinner size="xl" data-surgery-spinner />
      </Flex>
    );
  return <SurgeryDetailsView data={data} options={{ ...options, preview }} onClose={onClose} onDelete={onDelete} />;
}

export interface SurgeryDetailsWithFilterProps extends SurgeryDetailsOptions {
  id?: number;
  onClose?: () => void;
  onDelete?: (id: number) => void;
}

export function SurgeryDetailsWithFilter(props: SurgeryDetailsWithFilterProps) {
  return (
    <FilterProvider filterOptions={kitFilterOptions()}>
      <Box w="full">
        <DetailsBody {...props} />
      </Box>
    </FilterProvider>
  );
}
