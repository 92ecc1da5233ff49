import { Flex, Text } from '@chakra-ui/react';
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { LuListChecks } from 'react-icons/lu';
import { RichText, T } from '@web/foundation';
import { ErrorDialog, PageHeading, PrimaryButton } from '@web/frame';
import {
  BottomHint,
  ChecklistRow,
  DivergenceReasonDialog,
  loadAnimatedBorderStyles,
  SearchInput,
  useStaggeredAnimations,
  useStepperContext,
} from '@web/controls';
import type { InspectionMaterial } from '../flows/material';
import { ChecklistColumn, ChecklistDialogs, EntryRow, hasQRCode, type ChecklistEntry } from './entries';
import { useChecklistReader } from './useChecklistReader';

/** A linked item as the server sends it: an entry once it has its numeric id. */
function isLinkedEntry(entry: Record<string, unknown>): entry is Record<string, unknown> & ChecklistEntry {
  return typeof entry.id === 'number';
}

/** The entries a QR-code inspection checks: an item's linked items, else a kit's items. */
export function checklistEntriesOf(material: InspectionMaterial | undefined): ChecklistEntry[] {
  const linked = (material?.linkedItems ?? []).filter(isLinkedEntry);
  if (linked.length > 0) return linked.map((entry) => ({ ...entry, isPackage: false }));
  return material?.kitItems ?? [];
}

export interface ItemChecklistButtons {
  nextEnabled: boolean;
  /** What next does: the next step, or the second phase with the entries without a code. */
  next: 'nextStep' | 'phase2';
  divergenceEnabled: boolean;
}

/** The footer of the item checklist for a phase and a set of ticks. */
export function itemChecklistButtons(entries: ChecklistEntry[], ticks: boolean[], phase: 1 | 2): ItemChecklistButtons {
  const ticked = (test: (entry: ChecklistEntry) => boolean) =>
    entries.every((entry, index) => !test(entry) || ticks[index]);
  const all = ticked(() => true);
  const coded = ticked(hasQRCode);
  const uncoded = ticked((entry) => !hasQRCode(entry));
  const anyTicked = ticks.some(Boolean);
  const divergenceEnabled = entries.length > 0 && anyTicked && !all;
  if (phase === 2) return { nextEnabled: uncoded, next: 'nextStep', divergenceEnabled };
  if (!entries.some(hasQRCode)) return { nextEnabled: all, next: 'nextStep', divergenceEnabled };
  const noneUncoded = entries.every(hasQRCode);
  return { nextEnabled: coded, next: all || noneUncoded ? 'nextStep' : 'phase2', divergenceEnabled };
}

/** The QR-code inspection's check of a kit's items or an item's linked items, in two phases. */
export function ItemChecklistStep() {
  const {
    sharedData,
    setSharedData,
    goToNextStep,
    setIsPrevButtonDisabled,
    setIsNextButtonDisabled,
    setNextLabel,
    setHandleNextAction,
    setAdditionalFooterButton,
  } = useStepperContext();
  const material = sharedData as InspectionMaterial;
  const entries = useMemo(() => checklistEntriesOf(material), [material]);
  const linked = (material?.linkedItems?.length ?? 0) > 0;
  const [ticks, setTicks] = useState<boolean[]>(() => entries.map((entry) => !!entry.isPackage));
  const [recency, setRecency] = useState<number[]>([]);
  const [phase, setPhase] = useState<1 | 2>(1);
  const [searchTerm, setSearchTerm] = useState('');
  const [divergence, setDivergence] = useState(false);
  const animations = useStaggeredAnimations(entries.length);
  const { startItemAnimation, stopItemAnimation, startAllAnimations, stopAllAnimations } = animations;

  useEffect(() => void loadAnimatedBorderStyles(), []);

  useEffect(() => {
    setTicks(entries.map((entry) => !!entry.isPackage));
    setRecency(entries.flatMap((entry, index) => (entry.isPackage ? [index] : [])));
    entries.forEach((entry, index) => entry.isPackage && startItemAnimation(index));
  }, [entries, startItemAnimation]);

  const setTick = useCallback(
    (index: number, on: boolean) => {
      setTicks((current) => current.map((tick, at) => (at === index ? on : tick)));
      setRecency((current) => [...(on ? [index] : []), ...current.filter((at) => at !== index)]);
      if (on) startItemAnimation(index);
      else stopItemAnimation(index);
    },
    [startItemAnimation, stopItemAnimation],
  );

  const ticksRef = useRef(ticks);
  ticksRef.current = ticks;
  const reader = useChecklistReader({
    entries,
    enabled: !divergence,
    ownKitId: material?.entity === 'Kit' ? material.id : undefined,
    onEntryRead: (index) => {
      if (ticksRef.current[index]) {
        stopAllAnimations();
        return { kind: 'alreadyRead', entry: entries[index] };
      }
      setTick(index, true);
      return undefined;
    },
    onStray: stopAllAnimations,
  });

  const buttons = itemChecklistButtons(entries, ticks, phase);
  const goOn = useCallback(() => {
    if (buttons.next === 'phase2') setPhase(2);
    else goToNextStep();
  }, [buttons.next, goToNextStep]);

  useEffect(() => {
    setIsPrevButtonDisabled(false);
    setIsNextButtonDisabled(!buttons.nextEnabled);
    setNextLabel(phase === 2 ? 'advance' : 'continue');
    setHandleNextAction(goOn);
    setAdditionalFooterButton(
      <PrimaryButton
        colorPalette="red"
        data-continue-with-divergence
        disabled={!buttons.divergenceEnabled}
        onMouseDown={(event) => event.preventDefault()}
        onClick={() => {
          stopAllAnimations();
          setDivergence(true);
        }}
      >
        {T('action:continueWith', { label: T('label:divergence') })}
      </PrimaryButton>,
    );
  }, [
    phase,
    buttons.nextEnabled,
    buttons.divergenceEnabled,
    goOn,
    stopAllAnimations,
    setIsPrevButtonDisabled,
    setIsNextButtonDisabled,
    setNextLabel,
    setHandleNextAction,
    setAdditionalFooterButton,
  ]);

  const goOnWithDivergence = () => {
    setDivergence(false);
    setSharedData({ ...material, hasDivergence: true });
    goToNextStep();
  };
  const cancelDivergence = () => {
    setDivergence(false);
    reader.closeDialog();
  };

  if (divergence) {
    // A kit's divergence is recorded with its reason; an item has no such record, so its verdict says it.
    return material?.entity === 'Kit' ? (
      <DivergenceReasonDialog
        open
        kitsId={[material.id]}
        generateFlow={false}
        onClose={cancelDivergence}
        onConfirm={goOnWithDivergence}
      />
    ) : (
      <ErrorDialog
        open
        noCloseButton={false}
        title={`${T('action:continueWith', { label: T('label:divergence') })}?`}
        confirmButtonLabel="continueAnyway"
        closeButtonLabel="cancel"
        onConfirm={goOnWithDivergence}
        onClose={cancelDivergence}
      />
    );
  }
  if (reader.dialog) return <ChecklistDialogs dialog={reader.dialog} onClose={reader.closeDialog} />;

  const indexed = entries.map((entry, index) => ({ ...entry, index }));
  const term = searchTerm.trim().toLowerCase();
  const shown =
    phase === 2
      ? indexed.filter((entry) => !hasQRCode(entry))
      : [
          ...recency.map((index) => indexed[index]).filter(Boolean),
          ...indexed.filter((entry) => !recency.includes(entry.index)),
        ].filter((entry) => term === '' || (entry.name ?? '').toLowerCase().includes(term));
  const uncoded = indexed.filter((entry) => !hasQRCode(entry));
  const hint =
    phase === 2
      ? {
          selected: uncoded.filter((entry) => ticks[entry.index]).length,
          total: uncoded.length,
          done: uncoded.every((entry) => ticks[entry.index]),
        }
      : {
          selected: ticks.filter(Boolean).length,
          total: entries.length,
          done: indexed.every((entry) => !hasQRCode(entry) || ticks[entry.index]),
        };
  const name = material?.name;
  const title =
    phase === 2 ? (
      T('common:checkItemsWithoutQRCode')
    ) : (
      <>
        {T(linked ? 'common:checkLinkedItems' : 'common:checkItemsInTheKit')}
        <br />
        {name}
      </>
    );
  const text =
    phase === 2
      ? 'inspection:checkItemsWithoutQRCodeManually'
      : linked
        ? 'inspection:checkLinkedItemsByItem'
        : 'inspection:checkItemByItemToConfirmKit';

  return (
    <ChecklistColumn data-item-checklist data-phase={phase}>
      <PageHeading icon={LuListChecks} overList title={title}>
        {T(text)}
      </PageHeading>
      {phase === 1 && (
        <Flex w="full" maxW="5xl">
          <SearchInput value={searchTerm} handleSearchChange={setSearchTerm} />
        </Flex>
      )}
      <Flex direction="column" gap="3" w="full" maxW="5xl" data-checklist>
        {phase === 1 && term === '' && (
          <ChecklistRow
            checked={ticks.length > 0 && ticks.every(Boolean)}
            onChange={(on) => {
              setTicks(entries.map(() => on));
              setRecency(on ? entries.map((_, index) => index) : []);
              if (on) startAllAnimations();
              else stopAllAnimations();
            }}
            _shortScreen={{ p: '2' }}
            data-select-all
          >
            <Text fontSize="xl">{T('action:selectAll', { label: T('label:items') })}</Text>
          </ChecklistRow>
        )}
        {shown.map((entry) => (
          <EntryRow
            key={entry.id}
            entry={entry}
            checked={!!ticks[entry.index]}
            animated={animations.animatedItems[entry.index]}
            onChange={(on) => setTick(entry.index, on)}
          />
        ))}
      </Flex>
      <BottomHint color={hint.done ? 'green.600' : 'red.500'}>
        <RichText
          i18nKey="plural:selectedItemsDetailed"
          count={hint.selected}
          values={{ selected: hint.selected, total: hint.total, item: T('plural:item', { count: hint.total }) }}
        />
      </BottomHint>
    </ChecklistColumn>
  );
}
