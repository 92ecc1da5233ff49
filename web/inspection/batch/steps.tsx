import { Box, Flex, Grid, Spinner, Text } from '@web/foundation/ui';
import { useCallback, useEffect, useRef, useState } from 'react';
import { LuCircleCheck, LuListChecks } from 'react-icons/lu';
import { RichText, T } from '@web/foundation';
import { AppDialog, ErrorDialog, MessageType, PageHeading, PageTitle } from '@web/frame';
import {
  BottomHint,
  ChecklistRow,
  DivergenceReasonDialog,
  DivergenceWarningDialog,
  EntitySummary,
  QRReadPanel,
  ReadAnimation,
  useInspectKit,
  useStepperContext,
  type ConsultResult,
  type MaterialRecord,
} from '@web/controls';
import { useKitItemByBarcode, type KitItemOfKit } from '../api/kitItemByBarcode';
import { InspectionDoneStep } from '../components/InspectionDoneStep';
import { SingleItemNotAllowedDialog } from '../flows/InspectionReadStep';
import { BatchKitConference } from './BatchKitConference';
import { CountBanner, ItemLine, KitGrid, KitItemCount, KitItemsDialog, uncodedFirst } from './pieces';
import {
  clearDivergenceOfTicked,
  hasUntickedCoded,
  isFullyTicked,
  useBatchKits,
  withItem,
  type BatchKit,
} from './useBatchKits';

/** A kit stays highlighted this long after one of its items was read. */
export const HIGHLIGHT_MS = 2000;

export function BatchReadStep() {
  const { sharedData, setSharedData, setNextLabel, setIsNextButtonDisabled } = useStepperContext();
  const { kits, kitsQRCodeList } = useBatchKits(sharedData);
  const [singleItem, setSingleItem] = useState(false);
  const [warned, setWarned] = useState<ConsultResult>();
  const latest = useRef(kits);
  latest.current = kits;

  useEffect(() => {
    setNextLabel('inspect', { label: T('label:kits') });
    setIsNextButtonDisabled(kits.length === 0);
  }, [kits.length, setNextLabel, setIsNextButtonDisabled]);

  const onRead = (material: ConsultResult) => {
    if (material.entity === 'Item') return setSingleItem(true);
    if (latest.current.some((kit) => kit.id === material.id)) return;
    const next = [...latest.current, { ...material } as BatchKit];
    latest.current = next;
    setSharedData(next);
    if (material.hasWeightDivergence) setWarned(material);
  };

  const entity = T('label:kit');
  return (
    <>
      <QRReadPanel
        expectedEntities={['Kit', 'Item']}
        entity="Kit"
        qrCodeList={kitsQRCodeList}
        title={T('qrcode:readWithEntity', { entity })}
        subtitle={T('qrcode:instructions:default', { entity })}
        onReadQRCode={onRead}
      >
        <Box w="full" px="10">
          <KitGrid kits={kits} status="pending" />
        </Box>
      </QRReadPanel>
      <SingleItemNotAllowedDialog open={singleItem} onClose={() => setSingleItem(false)} />
      <DivergenceWarningDialog
        open={!!warned}
        entity={warned}
        onConfirm={() => setWarned(undefined)}
        onClose={() => setWarned(undefined)}
      />
    </>
  );
}

/** Kits with unticked coded items first, the rest after. */
const pendingCodedFirst = (kits: BatchKit[]) => [
  ...kits.filter(hasUntickedCoded),
  ...kits.filter((kit) => !hasUntickedCoded(kit)),
];

export function BatchItemsWithQRCodeStep() {
  const { sharedData, setSharedData, setNextLabel, setIsNextButtonDisabled, setIsPrevButtonDisabled } =
    useStepperContext();
  const { kits, itemsQRCodeList, pendingKitsWithQRCode, checkedKitsWithQRCode } = useBatchKits(sharedData);
  const [highlighted, setHighlighted] = useState<number>();
  const [existing, setExisting] = useState<{ kitName?: string | null } | null>(null);
  const [opened, setOpened] = useState<BatchKit>();
  const highlightTimer = useRef<ReturnType<typeof setTimeout>>(undefined);
  const latest = useRef(kits);
  latest.current = kits;

  useEffect(() => {
    setNextLabel('complete');
  }, [setNextLabel]);
  useEffect(() => () => clearTimeout(highlightTimer.current), []);

  const onRead = (found: KitItemOfKit) => {
    const current = latest.current;
    const holder = current.find((kit) =>
      (kit.kitItems ?? []).some((item) => item.checked && item.barcode === found.barcode),
    );
    if (holder) {
      setExisting({ kitName: holder.name || holder.description || T('error:kitWithoutName') });
      return;
    }
    setExisting(null);
    const kit = current.find((entry) => entry.id === found.kit?.id && hasUntickedCoded(entry));
    const item = kit?.kitItems?.find((entry) => !entry.checked && entry.barcode === found.barcode);
    if (!kit || !item) return;
    setIsPrevButtonDisabled(true);
    setIsNextButtonDisabled(true);
    const running = highlightTimer.current !== undefined;
    setHighlighted(kit.id);
    const next = pendingCodedFirst(
      clearDivergenceOfTicked(
        withItem(current, kit.id, (entry) => (entry.id === item.id ? { ...entry, checked: true } : undefined)),
      ),
    );
    latest.current = next;
    setSharedData(next);
    // A read during a highlight moves it; it still ends when the first one was due.
    if (running) return;
    highlightTimer.current = setTimeout(() => {
      highlightTimer.current = undefined;
      setHighlighted(undefined);
      setIsPrevButtonDisabled(false);
      setIsNextButtonDisabled(false);
    }, HIGHLIGHT_MS);
  };

  const codes = new Set(kits.flatMap((kit) => (kit.kitItems ?? []).map((item) => item.barcode).filter(Boolean)));
  const wrap = (kit: BatchKit, card: React.ReactNode) => (
    <ReadAnimation animate={highlighted === kit.id}>{card}</ReadAnimation>
  );
  const highlighting = highlighted !== undefined;
  return (
    <>
      <Box position="relative" w="full">
        {highlighting && (
          <Flex position="absolute" top="4" left="0" right="0" justify="center" data-highlight-spinner>
            <Spinner size="lg" />
          </Flex>
        )}
        <QRReadPanel<KitItemOfKit | null>
          entity="Item"
          graphqlRequest={useKitItemByBarcode}
          qrCodeList={itemsQRCodeList}
          validateQRCode={(code) => codes.has(code)}
          existingItemKitInfo={existing}
          title={
            highlighting
              ? T('common:attention')
              : T('qrcode:readWithEntities', { entities: T('plural:item', { count: 2 }) })
          }
          subtitle={highlighting ? T('inspection:batch:qrCodeLoading') : T('inspection:batch:qrCodeItem')}
          onReadQRCode={onRead}
        >
          <Flex direction="column" gap="6" w="full" px="10">
            <CountBanner
              title={T('common:entityPending', { entity: T('plural:kit', { count: 2 }) })}
              count={pendingKitsWithQRCode.length}
              bg="orange.400"
            />
            <KitGrid kits={pendingKitsWithQRCode} status="pending" withQRCode wrap={wrap} onOpen={setOpened} />
            <CountBanner
              title={T('common:entityConferred', { entity: T('plural:kit', { count: 2 }) })}
              count={checkedKitsWithQRCode.length}
              bg="green.500"
            />
            <KitGrid
              kits={checkedKitsWithQRCode}
              status="completed"
              variant={() => MessageType.SUCCESS}
              withQRCode
              wrap={wrap}
              onOpen={setOpened}
            />
          </Flex>
        </QRReadPanel>
      </Box>
      <KitItemsDialog kit={opened} onClose={() => setOpened(undefined)} />
    </>
  );
}

export function BatchItemsWithoutQRCodeStep() {
  const { sharedData, setSharedData, setNextLabel } = useStepperContext();
  const { kits, checkedKits, pendingCheckKits } = useBatchKits(sharedData);
  const [openId, setOpenId] = useState<number>();

  useEffect(() => {
    setNextLabel('complete');
  }, [setNextLabel]);
  // Packages are there by themselves.
  const ticked = useRef(false);
  useEffect(() => {
    if (ticked.current) return;
    ticked.current = true;
    setSharedData(
      clearDivergenceOfTicked(
        kits.map((kit) => ({
          ...kit,
          kitItems: (kit.kitItems ?? []).map((item) => (item.isPackage ? { ...item, checked: true } : item)),
        })),
      ),
    );
  }, [kits, setSharedData]);

  const open = kits.find((kit) => kit.id === openId);
  const flip = (kitId: number, itemId: number) =>
    setSharedData(
      clearDivergenceOfTicked(
        withItem(kits, kitId, (item) => (item.id === itemId ? { ...item, checked: !item.checked } : undefined)),
      ),
    );
  const openKit = (kit: BatchKit) => {
    if ((kit.kitItems ?? []).some((item) => !item.barcode)) setOpenId(kit.id);
  };
  const kitsLabel = T('plural:kit', { count: 2 });
  return (
    <Flex direction="column" align="center" gap="6" w="full" px="10" py="10" data-batch-uncoded>
      <PageHeading icon={LuListChecks} title={T('inspection:batch:noQRCodeItems')}>
        {T('inspection:batch:selectNoQRCodeItems')}
      </PageHeading>
      <CountBanner
        title={T('common:entityPending', { entity: kitsLabel })}
        count={pendingCheckKits.length}
        bg="orange.400"
      />
      <KitGrid kits={pendingCheckKits} status="pending" onOpen={openKit} />
      <CountBanner
        title={T('common:entityConferred', { entity: kitsLabel })}
        count={checkedKits.length}
        bg="green.500"
      />
      <KitGrid kits={checkedKits} status="completed" variant={() => MessageType.SUCCESS} onOpen={openKit} />
      <AppDialog
        open={!!open}
        noCloseButton
        confirmButtonLabel="confirm"
        onConfirm={() => setOpenId(undefined)}
        onClose={() => setOpenId(undefined)}
      >
        {open && (
          <Flex direction="column" gap="3" px="10" w="full" maxW="5xl" mx="auto" data-tick-dialog={open.id}>
            <Text fontSize="3xl" textAlign="center">
              {open.name}
            </Text>
            {uncodedFirst(open.kitItems ?? []).map((item) => (
              <ChecklistRow
                key={item.id}
                checked={!!item.checked}
                withBorder
                disabled={!!item.barcode}
                onChange={() => flip(open.id, item.id)}
              >
                <ItemLine item={item} />
              </ChecklistRow>
            ))}
          </Flex>
        )}
      </AppDialog>
    </Flex>
  );
}

export function BatchConferenceStep() {
  const {
    sharedData,
    setSharedData,
    goToNextStep,
    goToPrevStep,
    setNextLabel,
    setHandleNextAction,
    setIsNextButtonDisabled,
    setStepperColor,
  } = useStepperContext();
  const { kits, pendingCheckKits, checkedKits, pendingInspectKits, inspectedKits, areAllKitsInspected } =
    useBatchKits(sharedData);
  const [reading, setReading] = useState(false);
  const [weighing, setWeighing] = useState<BatchKit>();
  const confirmed = useRef(0);
  const latest = useRef(kits);
  latest.current = kits;
  const unticked = pendingCheckKits.length > 0;

  const startReading = useCallback(() => {
    setStepperColor(undefined);
    setIsNextButtonDisabled(true);
    setReading(true);
  }, [setStepperColor, setIsNextButtonDisabled]);

  useEffect(() => {
    if (areAllKitsInspected) {
      setReading(false);
      setNextLabel('complete', { label: T('common:conference') });
      setHandleNextAction(goToNextStep);
      setIsNextButtonDisabled(false);
    } else {
      setNextLabel('inspect', { label: T('label:kits') });
      setHandleNextAction(startReading);
      if (!reading) setIsNextButtonDisabled(unticked);
    }
  }, [
    areAllKitsInspected,
    reading,
    unticked,
    goToNextStep,
    startReading,
    setNextLabel,
    setHandleNextAction,
    setIsNextButtonDisabled,
  ]);

  useEffect(() => {
    if (!unticked && !reading && !weighing) setStepperColor('green');
  }, [unticked, reading, weighing, setStepperColor]);

  const markDivergent = () => {
    const pendingIds = new Set(latest.current.filter((kit) => !isFullyTicked(kit)).map((kit) => kit.id));
    // One confirmation per recorded kit: the list changes once all of them are.
    if (++confirmed.current < pendingIds.size) return;
    confirmed.current = 0;
    const marked = latest.current
      .filter((kit) => pendingIds.has(kit.id))
      .map((kit) => ({
        ...kit,
        hasWeightDivergence: true,
        inspected: true,
        kitItems: (kit.kitItems ?? []).map((item) => ({ ...item, checked: true })),
      }));
    setSharedData([...latest.current.filter((kit) => !pendingIds.has(kit.id)), ...marked]);
  };

  const finishKit = (update: Partial<BatchKit> | undefined) => {
    const kit = weighing;
    setWeighing(undefined);
    if (!kit || !update) return;
    setSharedData(latest.current.map((entry) => (entry.id === kit.id ? { ...entry, ...update } : entry)));
  };

  const kitLabel = (count: number) => T('plural:kit', { count });
  const toInspect = pendingInspectKits;
  return (
    <Flex direction="column" align="center" w="full" data-batch-conference={reading ? 'reading' : 'summary'}>
      <DivergenceReasonDialog
        open={unticked}
        kitsId={pendingCheckKits.map((kit) => kit.id)}
        title={T('inspection:batch:kitsNotConferred')}
        message={T('inspection:batch:continueWithDivergence')}
        generateFlow
        onClose={goToPrevStep}
        onConfirm={markDivergent}
      />
      {weighing && <BatchKitConference kit={weighing} onFinish={finishKit} />}
      {!unticked && !reading && !weighing && (
        <Flex direction="column" align="center" gap="6" w="full" px="10" py="10">
          <PageHeading
            variant="green"
            icon={LuCircleCheck}
            title={T('common:entityConferred', { entity: kitLabel(2) })}
          >
            {T('inspection:batch:kitsConferred')}
          </PageHeading>
          <CountBanner
            title={T(areAllKitsInspected ? 'common:entityConferredAndInspected' : 'common:entityConferred', {
              entity: kitLabel(2),
            })}
            count={checkedKits.length}
            bg="green.500"
          />
          <KitGrid kits={checkedKits} status="completed" variant={() => MessageType.SUCCESS} />
        </Flex>
      )}
      {reading && !weighing && (
        <QRReadPanel
          entity="Kit"
          checkIsValidQRCode
          expectedEntities={['Kit']}
          validateQRCode={(code) => toInspect.some((kit) => kit.barcode === code)}
          title={T('qrcode:instructions:toScanForInspection', { entity: T('label:kit') })}
          subtitle={T('qrcode:inspectionAutoStart')}
          onReadQRCode={(material) => {
            const kit = latest.current.find((entry) => entry.id === material.id);
            if (kit && !kit.inspected) setWeighing({ ...kit, finalWeight: material.weight });
          }}
        >
          <Flex direction="column" gap="6" w="full" px="10">
            <PageTitle>{T('common:entityToConference', { entity: kitLabel(toInspect.length) })}</PageTitle>
            <KitGrid kits={toInspect} status="completed" variant={() => MessageType.SUCCESS} />
            <BottomHint color="gray.500">
              <RichText
                i18nKey={
                  inspectedKits.length > 0
                    ? 'inspection:batch:entitySeparatedConferred'
                    : 'inspection:batch:entitySeparatedToConference'
                }
                values={{
                  conferredCount: inspectedKits.length,
                  separatedCount: kits.length,
                  entity: kitLabel(kits.length),
                }}
              />
            </BottomHint>
          </Flex>
        </QRReadPanel>
      )}
    </Flex>
  );
}

export function BatchDoneStep() {
  const { sharedData, setSharedData, resetStep, setStepperColor } = useStepperContext();
  const { kits } = useBatchKits(sharedData);
  const { mutate } = useInspectKit();
  const sent = useRef(false);
  const toRedo = kits.filter((kit) => isFullyTicked(kit) && kit.hasWeightDivergence);
  const [redoOpen, setRedoOpen] = useState(toRedo.length > 0);

  useEffect(() => {
    if (sent.current) return;
    sent.current = true;
    for (const kit of kits.filter((entry) => isFullyTicked(entry) && !entry.hasWeightDivergence))
      mutate(
        { input: { id: kit.id, success: true, generateFlow: true } },
        { onError: (error) => console.error('Failed to record the batch kit:', error) },
      );
  }, [kits, mutate]);

  const redo = () => {
    setRedoOpen(false);
    setSharedData(
      toRedo.map((kit) => ({
        ...kit,
        inspected: false,
        kitItems: (kit.kitItems ?? []).map((item) => ({ ...item, checked: false })),
      })),
    );
    setStepperColor(undefined);
    resetStep();
  };

  return (
    <>
      <InspectionDoneStep />
      <ErrorDialog
        open={redoOpen}
        title={T('inspection:batch:entityToRedo', { entity: T('plural:kitWithCount', { count: toRedo.length }) })}
        closeButtonLabel="close"
        confirmButtonLabel="redo"
        onClose={() => setRedoOpen(false)}
        onConfirm={redo}
      >
        <Flex direction="column" gap="6" px="10" w="full" data-redo-offer={toRedo.length}>
          <CountBanner
            title={T('common:entityToRedo', { entity: T('plural:kit', { count: toRedo.length }) })}
            count={toRedo.length}
            bg="red.500"
          />
          <Grid columns={3} gap="6">
            {toRedo.map((kit) => (
              <EntitySummary
                key={kit.id}
                data={kit as MaterialRecord}
                status="released"
                variant={MessageType.SUCCESS}
                description={<KitItemCount kit={kit} />}
              />
            ))}
          </Grid>
        </Flex>
      </ErrorDialog>
    </>
  );
}
