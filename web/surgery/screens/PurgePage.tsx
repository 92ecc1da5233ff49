// The purge: used material of finished surgeries arrives in the CME, one read at a time.
import { Badge, Box, Button, Flex, SimpleGrid, Stack, Text } from '@web/foundation/ui';
import { useState } from 'react';
import {
  DivergenceWarningDialog,
  MaterialCard,
  QRReadPanel,
  ReadAnimation,
  type ConsultResult,
  SurgeryFilterProvider,
  TitleCountBanner,
} from '@web/controls';
import { EntityType, T, useNavigation } from '@web/foundation';
import { AppDialog, BackBar, ErrorDialog, SuccessDialog, toggleVariant } from '@web/frame';
import { useSurgeryEntityStatusHistory } from '../api/surgeryEntityStatusHistory';
import { SurgeryCard, SurgeryListSection, useSurgeryLists } from '../components/SurgeryLists';
import { SurgeryDetailsCard, surgeryDetailsData } from '../components/SurgeryDetails';
import { entriesByUsage, MaterialUsageFilter, materialUsageOptions } from '../model/filters';
import { usePurgeReading } from '../flow/usePurgeReading';

const inPurge = { status: { code: 'PURGE' } };

function PurgeSurgeryDetailsDialog({
  surgeryId,
  highlightedMaterialRead = false,
  resetSurgerySelected,
}: {
  surgeryId?: number;
  highlightedMaterialRead?: boolean;
  resetSurgerySelected: () => void;
}) {
  const { data } = useSurgeryEntityStatusHistory({ id: surgeryId ?? 0 }, { enabled: surgeryId !== undefined });
  const [usage, setUsage] = useState<string>(MaterialUsageFilter.ALL);
  if (surgeryId === undefined || !data) return null;
  const entries = entriesByUsage(data.surgeryEntityStatusHistory, usage);
  return (
    <AppDialog
      open
      animation={false}
      noBackIcon
      noCloseIcon
      noConfirmButton
      closeButtonLabel="leave"
      onClose={resetSurgerySelected}
    >
      <Stack gap="8" w="full" px="6" data-purge-details={surgeryId}>
        <BackBar title={T('surgery:details')} onBack={resetSurgerySelected} />
        <SurgeryDetailsCard data={surgeryDetailsData(data)} />
        <Flex justify="center" gap="4">
          {materialUsageOptions.map((option) => (
            <Button
              key={option.value}
              colorPalette="blue"
              variant={toggleVariant(option.value, usage)}
              onClick={() => setUsage(option.value)}
            >
              {T(option.labelKey)}
            </Button>
          ))}
        </Flex>
        {entries.length === 0 ? (
          <Text textAlign="center" fontSize="2xl" color="gray.400">
            {T('common:noMaterialFoundForFilter')}
          </Text>
        ) : (
          <SimpleGrid columns={{ base: 2, lg: 3 }} gap="6">
            {entries.map((entry) => {
              const material = entry.kit ?? entry.item;
              if (!material) return null;
              const code = material.status?.code;
              const framed = code === 'INITIAL' || (highlightedMaterialRead && code === 'IN_USE');
              const itemType = entry.item?.itemType;
              const itemTypeName = (typeof itemType === 'object' ? itemType?.name : itemType) ?? '';
              return (
                <Box
                  key={entry.id}
                  borderWidth={framed ? '6px' : undefined}
                  borderColor={framed ? 'green.500' : undefined}
                  rounded="xl"
                  data-history-entry={material.barcode ?? ''}
                  data-framed={framed}
                >
                  <MaterialCard
                    data={{
                      ...material,
                      status: null,
                      location: null,
                      entity: entry.kit ? EntityType.KIT : EntityType.ITEM,
                    }}
                    description={entry.item ? itemTypeName : undefined}
                    showItemCount={!!entry.kit}
                    topLeft={
                      framed ? (
                        <Badge colorPalette="green" variant="solid" data-material-read>
                          {T('common:materialRead')}
                        </Badge>
                      ) : undefined
                    }
                  />
                </Box>
              );
            })}
          </SimpleGrid>
        )}
      </Stack>
    </AppDialog>
  );
}

function PurgeScreen() {
  const { goBack } = useNavigation();
  const lists = useSurgeryLists({
    availableFilters: {
      isPurgedCME: false,
      endedAt: { not: null },
      OR: [{ kits: { some: inPurge } }, { items: { some: inPurge } }],
    },
    releasedFilters: { isPurgedCME: true },
    releasedDateField: 'purgedCMEAt',
    ignoreReleasedEndedAtNull: true,
  });
  const { data, status, handlers } = usePurgeReading(lists.availableSurgeries, lists.refetch);
  const [chosen, setChosen] = useState<{ id: number; highlight: boolean }>();
  return (
    // A short screen keeps the reader and bars tight, so the first surgery's card shows whole.
    <Stack gap="8" w="full" _shortScreen={{ gap: '3' }} data-purge-screen>
      <BackBar title={T('purge-cme:title')} onBack={goBack} _shortScreen={{ mb: '0' }} />
      <Box data-reader>
        <QRReadPanel
          title=""
          withQRCode={false}
          subtitle={T('purge-cme:scanMaterialQRCode')}
          expectedEntities={[EntityType.KIT, EntityType.ITEM]}
          queueReads
          onReadQRCode={(material: ConsultResult) => {
            if (material.entity) void handlers.handleReadQRCode(material);
          }}
        />
      </Box>
      <TitleCountBanner
        title={T('purge-cme:releasedForCME')}
        count={data.pendingSurgeries.length}
        bgColor="orange.400"
      />
      {data.pendingSurgeries.length === 0 ? (
        <Text fontSize="3xl" color="gray.400" textAlign="center">
          {T('purge-cme:noReleasedForCME')}
        </Text>
      ) : (
        <SimpleGrid columns={2} gap="1.25rem">
          {data.pendingSurgeries.map((surgery) => {
            const { completedEntities: done, totalEntities: total } = surgery.purgeProgress;
            return (
              <ReadAnimation key={surgery.id} animate={status.animatingSurgeryIds.includes(surgery.id)}>
                <Box data-purge-surgery={surgery.id} data-purge-progress={`${done}/${total}`}>
                  <SurgeryCard
                    {...surgery}
                    isPurgeCME
                    cardDescription={`${done} / ${total} ${T(total === 1 ? 'plural:material_one' : 'plural:material_other')}`}
                    onClick={() => setChosen({ id: surgery.id, highlight: false })}
                  />
                </Box>
              </ReadAnimation>
            );
          })}
        </SimpleGrid>
      )}
      <SurgeryListSection
        title={T('purge-cme:releasedForCleaning')}
        surgeries={lists.releasedSurgeries}
        bgColor="green.500"
        emptyLabel={T('purge-cme:noReleasedForCleaning')}
        onClickCard={(id) => setChosen({ id, highlight: true })}
      />
      <PurgeSurgeryDetailsDialog
        key={chosen?.id}
        surgeryId={chosen?.id}
        highlightedMaterialRead={chosen?.highlight}
        resetSurgerySelected={() => setChosen(undefined)}
      />
      <DivergenceWarningDialog
        open={!!data.divergenceEntity}
        entity={data.divergenceEntity}
        onConfirm={handlers.handleConfirmDivergence}
        onClose={handlers.handleCloseDivergence}
      />
      <ErrorDialog
        open={!!status.errorMessage}
        title={status.errorTitle ?? T('purge-cme:kitNotBelongToAnySurgery:title')}
        message={status.errorMessage ?? T('purge-cme:kitNotBelongToAnySurgery:message')}
        noCloseButton={status.failedPurgeId === undefined}
        closeButtonLabel="leave"
        confirmButtonLabel={status.failedPurgeId === undefined ? 'leave' : 'tryAgain'}
        disabledConfirmButton={status.isPurging}
        onClose={() => {
          handlers.handleCloseDialogs();
          void lists.refetch();
        }}
        onConfirm={() => {
          if (status.failedPurgeId !== undefined) handlers.handleRetryPurge();
          else {
            handlers.handleCloseDialogs();
            void lists.refetch();
          }
        }}
      />
      <SuccessDialog
        open={status.showSuccessDialog && !status.errorMessage}
        noCloseButton
        animation={false}
        title="success:surgery:purge-cme:title"
        message="success:surgery:purge-cme:message"
        onConfirm={handlers.handleCloseDialogs}
        onClose={handlers.handleCloseDialogs}
      />
    </Stack>
  );
}

export function PurgePage() {
  return (
    <SurgeryFilterProvider>
      <PurgeScreen />
    </SurgeryFilterProvider>
  );
}
