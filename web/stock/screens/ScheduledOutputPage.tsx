import { Box, Flex, SimpleGrid, Spinner, Text } from '@chakra-ui/react';
import { useMemo, useState } from 'react';
import { useNavigate } from 'react-router';
import { formatDate, isDavroClient, T } from '@web/foundation';
import { AppDialog, DialogFooter, BackBar } from '@web/frame';
import {
  CancelSurgeryDialog,
  ListHeader,
  SurgeryDayFilter,
  SurgeryDayFilterButtons,
  surgeriesByDate,
  useFilterContext,
  SurgeryFilterProvider,
  SurgeryDetailsActions,
} from '@web/controls';
import { useStockSurgeries, type StockSurgery } from '../api/surgeries';
import { SurgerySummary } from '../components/SurgerySummary';

const DAY_MS = 24 * 60 * 60 * 1000;

const reservedCount = (surgery: StockSurgery) => (surgery.kits?.length ?? 0) + (surgery.items?.length ?? 0);

function SurgeryCard({ surgery, onSelect }: { surgery: StockSurgery; onSelect?: () => void }) {
  return (
    <Box
      as={onSelect ? 'button' : 'div'}
      textAlign="left"
      borderWidth="1px"
      borderColor="gray.200"
      rounded="lg"
      p="4"
      cursor={onSelect ? 'pointer' : undefined}
      onClick={onSelect}
      data-surgery-card={surgery.id}
    >
      <Text fontWeight="bold" fontSize="xl" truncate>
        {surgery.name}
      </Text>
      <Text color="gray.500">
        {formatDate(surgery.startDate, 'dd/MM/yyyy HH:mm')} - {formatDate(surgery.endDate, 'HH:mm')}
      </Text>
      <Text color="gray.500">{`${reservedCount(surgery)} ${T('plural:materialReserved', { count: reservedCount(surgery) })}`}</Text>
    </Box>
  );
}

function Section({
  title,
  color,
  empty,
  surgeries,
  onSelect,
}: {
  title: string;
  color: string;
  empty: string;
  surgeries: StockSurgery[];
  onSelect?: (surgery: StockSurgery) => void;
}) {
  return (
    <Box w="full" data-surgery-section>
      <Box bg={color} color="white" px="4" py="2" rounded="md" fontWeight="bold" mb="4">
        {T(title)}
      </Box>
      {surgeries.length === 0 ? (
        <Text color="gray.500" textAlign="center">
          {T(empty)}
        </Text>
      ) : (
        <SimpleGrid columns={{ base: 1, md: 2, lg: 3 }} gap="4">
          {surgeries.map((surgery) => (
            <SurgeryCard key={surgery.id} surgery={surgery} onSelect={onSelect ? () => onSelect(surgery) : undefined} />
          ))}
        </SimpleGrid>
      )}
    </Box>
  );
}

/** The surgeries whose material can leave the arsenal, and those released in the last day. */
function ScheduledOutputList() {
  const navigate = useNavigate();
  const { adjustedFiltersQuery, orderBy, isDialogFilterOpen } = useFilterContext();
  // The page's moment: the released window is that of its opening.
  const [openedAt] = useState(() => Date.now());
  const [day, setDay] = useState<SurgeryDayFilter>(SurgeryDayFilter.TODAY);
  const available = useStockSurgeries({
    where: { ...adjustedFiltersQuery, isReadyForCenter: false, isReadyForRoom: false, isCancelled: false },
    orderBy: orderBy ?? { startDate: 'asc' },
  });
  const released = useStockSurgeries({
    where: {
      ...adjustedFiltersQuery,
      isReadyForCenter: true,
      isReadyForRoom: isDavroClient(),
      readyForCenterAt: { gte: new Date(openedAt - DAY_MS).toISOString() },
    },
    orderBy: orderBy ?? { startDate: 'asc' },
  });
  const availableOfDay = useMemo(() => surgeriesByDate(available.data, day), [available.data, day]);
  const releasedOfDay = useMemo(() => surgeriesByDate(released.data, day), [released.data, day]);
  const [selected, setSelected] = useState<{ id: number; entityCount: number; cancelling?: boolean }>();
  const close = () => {
    setSelected(undefined);
    void available.refetch();
    void released.refetch();
  };

  return (
    <Flex direction="column" gap="6" w="full" p="6" data-scheduled-output>
      <BackBar title={T('common:materialsOutput')} onBack={() => void navigate('/home')} />
      <ListHeader />
      <SurgeryDayFilterButtons filterType={day} onFilterTypeChange={setDay} />
      {(available.isPending || released.isPending) && !isDialogFilterOpen ? (
        <Flex justify="center" py="20">
          <Spinner size="xl" />
        </Flex>
      ) : (
        <>
          <Section
            title="surgery:available"
            color="primary.300"
            empty="surgery:noAvailable"
            surgeries={availableOfDay}
            onSelect={(surgery) => setSelected({ id: surgery.id, entityCount: reservedCount(surgery) })}
          />
          <Section title="surgery:released" color="green.500" empty="surgery:noReleased" surgeries={releasedOfDay} />
        </>
      )}
      <AppDialog open={!!selected} animation={false} noCloseIcon noBackIcon onClose={close}>
        <BackBar title={T('surgery:details')} onBack={close} />
        {selected && <SurgerySummary id={selected.id} />}
        <DialogFooter>
          <SurgeryDetailsActions
            onCancelSurgery={() => selected && setSelected({ ...selected, cancelling: true })}
            onLeave={close}
            action={{
              label: T('action:send', { label: T('label:materials') }),
              onClick: () =>
                selected &&
                void navigate('/home/stock-output-container-select-view', {
                  state: { surgeryId: selected.id, entityCount: selected.entityCount },
                }),
            }}
          />
        </DialogFooter>
      </AppDialog>
      {selected?.cancelling && (
        <CancelSurgeryDialog
          surgeryId={selected.id}
          onClose={() => setSelected({ ...selected, cancelling: false })}
          onConfirm={close}
        />
      )}
    </Flex>
  );
}

export function ScheduledOutputPage() {
  return (
    <SurgeryFilterProvider>
      <ScheduledOutputList />
    </SurgeryFilterProvider>
  );
}
