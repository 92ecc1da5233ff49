// The reservation step: free kits and items for the surgery's period, chosen by card or by QR code.
import { useEffect, useMemo, useState } from 'react';
import { useParams } from 'react-router';
import {
  ChecklistRow,
  FilterProvider,
  ImageCard,
  kitFilterOptions,
  kitFilterOptionsWithSpecialty,
  ListHeader,
  loadAnimatedBorderStyles,
  PageSizeSelect,
  QRAlreadyReadDialog,
  ReadFailed,
  QRNotFoundDialog,
  rowImageCard,
  useFilterContext,
  useFormContext,
  useKitByBarcode,
  useQRCodeReader,
  useStepperContext,
  type ItemRecord,
  type KitRecord,
} from '@web/controls';
import { combineDateTime, EntityKind, T } from '@web/foundation';
import { Badge, Box, Button, Flex, Spinner, Stack, Text } from '@web/foundation/ui';
import { AppDialog, ErrorDialog, messageTypeColors, PageHeading, type MessageType } from '@web/frame';
import { useAvailableItemsToSurgery } from '../../api/availableItemsToSurgery';
import { useAvailableKitsToSurgery } from '../../api/availableKitsToSurgery';
import { MaterialTypeFilter, reservationEntries, selectionHint, toggled, type ReservationEntry } from './entries';

export const HIGHLIGHT_MS = 4000;

interface ReservationValues {
  startDate?: string;
  startHour?: string;
  endDate?: string;
  endHour?: string;
  shippingDate?: string;
  kits?: KitRecord[];
  items?: ItemRecord[];
}

function periodOf(values: ReservationValues): { start?: Date; end?: Date; isUnitSurgery: boolean } {
  try {
    if ('shippingDate' in values) {
      const day = combineDateTime(values.shippingDate);
      return { start: day, end: day, isUnitSurgery: true };
    }
    return {
      start: combineDateTime(values.startDate, values.startHour),
      end: combineDateTime(values.endDate, values.endHour),
      isUnitSurgery: false,
    };
  } catch {
    return { isUnitSurgery: 'shippingDate' in values };
  }
}

export function useMaterialReservation() {
  const { form } = useFormContext<ReservationValues>();
  const filters = useFilterContext();
  const values = form.watch();
  const { start, end, isUnitSurgery } = periodOf(values);
  const selectedKits = values.kits ?? [];
  const selectedItems = values.items ?? [];
  const { medicalSpecialtyId, ...itemFiltersQuery } = filters.adjustedFiltersQuery;
  const write = (field: 'kits' | 'items', list: unknown[]) =>
    form.setValue(field, list as never, { shouldValidate: true, shouldDirty: true });
  return {
    startDateTime: start,
    endDateTime: end,
    selectedKits,
    selectedItems,
    adjustedFiltersQuery: filters.adjustedFiltersQuery,
    itemFiltersQuery,
    orderBy: filters.orderBy,
    searchTerm: filters.searchTerm,
    applySearch: filters.applySearch,
    hasMedicalSpecialtyFilter: medicalSpecialtyId !== undefined,
    isEmptyFilters: Object.keys(filters.adjustedFiltersQuery).length === 0,
    handleSelectKit: (kit: KitRecord) => write('kits', toggled(form.getValues('kits') ?? [], kit)),
    handleSelectItem: (item: ItemRecord) => write('items', toggled(form.getValues('items') ?? [], item)),
    getSelectedEntitiesMessage: () => selectionHint(selectedKits.length, selectedItems.length),
    isUnitSurgery,
  };
}

function statusColor(variant?: string | null) {
  return messageTypeColors[variant as MessageType] ?? 'gray';
}

function ReservationCard({
  entry,
  highlighted,
  onToggle,
}: {
  entry: ReservationEntry;
  highlighted: boolean;
  onToggle: () => void;
}) {
  const material = entry.data;
  const kit = entry.type === EntityKind.KIT ? (entry.data as KitRecord) : undefined;
  return (
    <Box
      className={highlighted ? 'animated-border' : undefined}
      w="full"
      data-reservation-card={`${entry.type}-${material.id}`}
      data-selected={entry.isSelected || undefined}
      data-highlighted={highlighted || undefined}
    >
      <ChecklistRow
        checked={entry.isSelected}
        withBorder
        _shortScreen={{ p: '2' }}
        aria-label={material.name ?? ''}
        borderColor={entry.isSelected ? 'primary.500' : 'gray.300'}
        onChange={onToggle}
      >
        <Flex gap="4" align="center">
          <Box
            position="relative"
            w="9rem"
            minW="9rem"
            _shortScreen={{ w: 'auto', minW: 'auto' }}
            data-reservation-picture
          >
            <ImageCard
              image={material.photo}
              ratio={1.5}
              css={rowImageCard}
              previewItems={kit ? (kit.kitItems ?? []) : material}
              iconProps={{ size: 'lg' }}
              boxShadow="none"
              borderWidth="1px"
            />
            {kit?.hasWeightDivergence && (
              <Box
                position="absolute"
                bottom="0"
                left="0"
                right="0"
                bg="red.500"
                color="white"
                fontSize="xs"
                textAlign="center"
                roundedBottom="xl"
              >
                {T('label:hasDivergence')}
              </Box>
            )}
          </Box>
          <Stack gap="1" flex="1" minW="0">
            <Text fontSize="xl" lineClamp={1}>
              {material.name}
            </Text>
            {kit?.medicalSpecialty?.name && <Text color="gray.500">{kit.medicalSpecialty.name}</Text>}
            <Text color="gray.600">
              {kit ? T('plural:itemWithCount', { count: kit.kitItems?.length ?? 0 }) : T('label:item')}
            </Text>
            <Flex gap="2" wrap="wrap">
              {material.location?.name && (
                <Badge variant="outline" colorPalette="gray">
                  {material.location.name}
                </Badge>
              )}
              {material.status?.name && (
                <Badge colorPalette={statusColor(material.status.variant)}>{material.status.name}</Badge>
              )}
            </Flex>
          </Stack>
        </Flex>
      </ChecklistRow>
    </Box>
  );
}

type ReadDialog =
  | { kind: 'unavailable'; name: string }
  | { kind: 'notFound' }
  | { kind: 'alreadyRead'; entity: typeof EntityKind.KIT | typeof EntityKind.ITEM; material: KitRecord | ItemRecord };

export function ReservationList() {
  const reservation = useMaterialReservation();
  const filters = useFilterContext();
  const stepper = useStepperContext();
  const { id } = useParams();
  const ignoreSurgeryId = id ? Number(id) : null;
  const [type, setType] = useState<MaterialTypeFilter>(MaterialTypeFilter.ALL);
  const [dialog, setDialog] = useState<ReadDialog>();
  const [highlighted, setHighlighted] = useState<number>();
  const period =
    reservation.startDateTime && reservation.endDateTime
      ? { startDate: reservation.startDateTime.toISOString(), endDate: reservation.endDateTime.toISOString() }
      : undefined;
  const kitsQuery = useAvailableKitsToSurgery(
    { ...period!, ignoreSurgeryId, where: reservation.adjustedFiltersQuery, orderBy: reservation.orderBy },
    { enabled: Boolean(period) },
  );
  const itemsQuery = useAvailableItemsToSurgery(
    {
      ...period!,
      ignoreSurgeryId,
      where: reservation.hasMedicalSpecialtyFilter ? {} : reservation.itemFiltersQuery,
      orderBy: reservation.orderBy,
    },
    { enabled: Boolean(period) },
  );
  const availableKits = useMemo(() => kitsQuery.data ?? [], [kitsQuery.data]);
  const availableItems = useMemo(() => itemsQuery.data ?? [], [itemsQuery.data]);
  const { entries, total } = reservationEntries({
    selectedKits: reservation.selectedKits,
    selectedItems: reservation.selectedItems,
    availableKits,
    availableItems,
    type,
    hasMedicalSpecialtyFilter: reservation.hasMedicalSpecialtyFilter,
    skip: filters.skip,
    take: filters.take,
  });
  const { setTotalItems } = filters;
  useEffect(() => setTotalItems(total), [total, setTotalItems]);

  // A surgery needs at least one kit; items alone are not enough.
  const kitCount = reservation.selectedKits.length;
  const itemCount = reservation.selectedItems.length;
  const { setIsNextButtonDisabled } = stepper;
  useEffect(() => {
    setIsNextButtonDisabled(kitCount === 0);
  }, [kitCount, itemCount, setIsNextButtonDisabled]);

  // The scanned kit's border is drawn by a style sheet of its own, loaded as the step opens.
  useEffect(() => void loadAnimatedBorderStyles(), []);
  useEffect(() => {
    if (highlighted === undefined) return;
    const timer = setTimeout(() => setHighlighted(undefined), HIGHLIGHT_MS);
    return () => clearTimeout(timer);
  }, [highlighted]);

  const reader = useQRCodeReader(dialog === undefined);
  const kitByBarcode = useKitByBarcode();
  const { qrCode, resetQRCode } = reader;
  const anyAvailable = availableKits.length > 0 || availableItems.length > 0;
  useEffect(() => {
    if (!qrCode) return;
    // Nothing listed yet: the code is dropped and the reader takes the next one.
    if (!anyAvailable || dialog) {
      resetQRCode();
      return;
    }
    const code = qrCode.toUpperCase();
    const same = (barcode?: string | null) => (barcode ?? '').toUpperCase() === code;
    const kit = availableKits.find((entry) => same(entry.barcode));
    const item = kit ? undefined : availableItems.find((entry) => same(entry.barcode));
    if (kit) {
      if (reservation.selectedKits.some((entry) => entry.id === kit.id)) {
        setHighlighted(undefined);
        setDialog({ kind: 'alreadyRead', entity: EntityKind.KIT, material: kit });
      } else {
        reservation.handleSelectKit(kit);
        setHighlighted(kit.id);
      }
      resetQRCode();
    } else if (item) {
      if (reservation.selectedItems.some((entry) => entry.id === item.id))
        setDialog({ kind: 'alreadyRead', entity: EntityKind.ITEM, material: item });
      else reservation.handleSelectItem(item);
      resetQRCode();
    } else {
      kitByBarcode.mutate(
        { barcode: qrCode },
        {
          onSuccess: (found) =>
            setDialog(found ? { kind: 'unavailable', name: found.name ?? '' } : { kind: 'notFound' }),
          onError: () => setDialog({ kind: 'notFound' }),
          onSettled: () => resetQRCode(),
        },
      );
    }
    // Runs once per code read.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [qrCode]);

  const closeDialog = () => {
    setDialog(undefined);
    resetQRCode();
  };

  const loading = kitsQuery.isLoading || itemsQuery.isLoading;
  if (loading && !filters.isDialogFilterOpen)
    return (
      <Flex justify="center" py="20">
        <Spinner size="xl" data-reservation-spinner />
      </Flex>
    );
  if (dialog?.kind === 'unavailable')
    return (
      <ErrorDialog
        open
        noCloseButton
        title="surgery:kitUnavailableTitle"
        message={T('surgery:kitUnavailableMessage', { entity: dialog.name })}
        confirmButtonLabel="back"
        onConfirm={closeDialog}
        onClose={closeDialog}
      />
    );
  if (dialog?.kind === 'notFound') return <QRNotFoundDialog open onClose={closeDialog} />;
  if (dialog?.kind === 'alreadyRead')
    return (
      <QRAlreadyReadDialog
        open
        title={T('qrcode:qrAlreadyScanned:title', { entity: dialog.entity })}
        description={T('qrcode:qrAlreadyScanned:message', { entity: dialog.entity })}
        entity={{
          id: dialog.material.id,
          barcode: dialog.material.barcode ?? '',
          name: dialog.material.name ?? dialog.entity,
          photo: dialog.material.photo ?? '',
          entity: dialog.entity,
        }}
        onClose={closeDialog}
      />
    );
  // A failed read is no answer: saying that no kit is available would be false.
  const failed = (kitsQuery.isError && !kitsQuery.data) || (itemsQuery.isError && !itemsQuery.data);
  if (failed)
    return (
      <ReadFailed
        onRetry={() => {
          if (kitsQuery.isError) void kitsQuery.refetch();
          if (itemsQuery.isError) void itemsQuery.refetch();
        }}
      />
    );
  const answered = kitsQuery.isFetched && itemsQuery.isFetched;
  if (answered && !anyAvailable && reservation.isEmptyFilters)
    return (
      <AppDialog
        open
        colorPallete="red"
        noCloseIcon
        noConfirmButton
        closeButtonLabel="leave"
        onClose={stepper.goToPrevStep}
      >
        <PageHeading variant="red" title={T('common:noKitsAvailable')}>
          {T('surgery:noKitsAvailable')}
        </PageHeading>
      </AppDialog>
    );
  return (
    <Stack gap="4" data-reservation-list>
      <Flex gap="3">
        {Object.values(MaterialTypeFilter).map((value) => (
          <Button
            key={value}
            flex="1"
            size="xl"
            variant={type === value ? 'solid' : 'outline'}
            onClick={() => setType(value)}
            data-type-filter={value}
          >
            {T(`label:${value.toLowerCase()}`)}
          </Button>
        ))}
      </Flex>
      {entries.length === 0 && (
        <Text fontSize="2xl" color="gray.400" textAlign="center" py="10">
          {type === MaterialTypeFilter.ITEM
            ? T('common:empty.default', { entity: T('label:item') })
            : T('common:noKitFound')}
        </Text>
      )}
      {entries.map((entry) => (
        <ReservationCard
          key={`${entry.type}-${entry.data.id}`}
          entry={entry}
          highlighted={entry.type === EntityKind.KIT && highlighted === entry.data.id}
          onToggle={() =>
            entry.type === EntityKind.KIT
              ? reservation.handleSelectKit(entry.data as KitRecord)
              : reservation.handleSelectItem(entry.data as ItemRecord)
          }
        />
      ))}
      <PageSizeSelect />
    </Stack>
  );
}

export function ReservationPanel() {
  const reservation = useMaterialReservation();
  const hint = reservation.getSelectedEntitiesMessage();
  return (
    <Stack gap="4" w="full">
      <ListHeader withViewModeSelector />
      <ReservationList />
      <Box
        position="sticky"
        bottom="0"
        bg="white"
        py="3"
        textAlign="center"
        fontSize="2xl"
        color={hint.color}
        data-selection-hint
      >
        {hint.text}
      </Box>
    </Stack>
  );
}

export function AddMaterialsStep() {
  return (
    <FilterProvider filterOptions={kitFilterOptionsWithSpecialty()} noOrderField>
      <Stack p="6" gap="6" w="full">
        <PageHeading title={T('action:add', { label: T('label:kitsAndItems') })}>
          {T('common:addMoreKitsOrItems')}
        </PageHeading>
        <ReservationPanel />
      </Stack>
    </FilterProvider>
  );
}

export function UnitAddMaterialsStep() {
  return (
    <FilterProvider filterOptions={kitFilterOptions()} noOrderField>
      <Stack p="6" gap="6" w="full">
        <PageHeading title={T('action:add', { label: T('label:kitsAndItems') })}>
          {T('common:addMoreKitsOrItems')}
        </PageHeading>
        <ReservationPanel />
      </Stack>
    </FilterProvider>
  );
}
