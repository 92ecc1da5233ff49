import { Flex, Text } from '@chakra-ui/react';
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { LuListChecks } from 'react-icons/lu';
import { orderBySelection, RichText, T, type Selection } from '@web/foundation';
import { PageHeading } from '@web/frame';
import {
  BottomHint,
  ChecklistRow,
  loadAnimatedBorderStyles,
  SearchInput,
  useStaggeredAnimations,
  useStepperContext,
} from '@web/controls';
import type { InspectionMaterial } from '../flows/material';
import { ChecklistColumn, ChecklistDialogs, EntryRow, type ChecklistEntry } from './entries';
import { useChecklistReader } from './useChecklistReader';

/** Reading stops this long after the last key typed into the search box. */
export const SEARCH_PAUSE_MS = 2000;

const packagesTicked = (entries: ChecklistEntry[]) => entries.map((entry) => !!entry.isPackage);

/** The full inspection's check of a kit's items, each read by its code or ticked by hand. */
export function KitChecklistStep() {
  const { sharedData, setIsPrevButtonDisabled, setIsNextButtonDisabled } = useStepperContext();
  const material = sharedData as InspectionMaterial;
  const entries = useMemo<ChecklistEntry[]>(() => material?.kitItems ?? [], [material?.kitItems]);
  const [ticks, setTicks] = useState<boolean[]>(() => packagesTicked(entries));
  const [selections, setSelections] = useState<Selection[]>([]);
  const [searchTerm, setSearchTerm] = useState('');
  const [searching, setSearching] = useState(false);
  const searchTimer = useRef<ReturnType<typeof setTimeout>>(undefined);
  const animations = useStaggeredAnimations(entries.length);
  const { startItemAnimation, stopItemAnimation, startAllAnimations, stopAllAnimations } = animations;

  useEffect(() => void loadAnimatedBorderStyles(), []);
  useEffect(() => () => clearTimeout(searchTimer.current), []);

  // A new list: its packages are there by themselves.
  useEffect(() => {
    const now = Date.now();
    setTicks(packagesTicked(entries));
    setSelections(entries.flatMap((entry, index) => (entry.isPackage ? [{ itemIndex: index, selectedAt: now }] : [])));
    entries.forEach((entry, index) => entry.isPackage && startItemAnimation(index));
  }, [entries, startItemAnimation]);

  const allTicked = ticks.length === entries.length && ticks.every(Boolean);
  useEffect(() => {
    setIsPrevButtonDisabled(false);
    setIsNextButtonDisabled(!allTicked);
  }, [allTicked, setIsPrevButtonDisabled, setIsNextButtonDisabled]);

  const setTick = useCallback(
    (index: number, on: boolean) => {
      setTicks((current) => current.map((tick, at) => (at === index ? on : tick)));
      setSelections((current) => [
        ...current.filter((selection) => selection.itemIndex !== index),
        ...(on ? [{ itemIndex: index, selectedAt: Date.now() }] : []),
      ]);
      if (on) startItemAnimation(index);
      else stopItemAnimation(index);
    },
    [startItemAnimation, stopItemAnimation],
  );

  const ticksRef = useRef(ticks);
  ticksRef.current = ticks;
  const reader = useChecklistReader({
    entries,
    enabled: !searching,
    ownKitId: material?.id,
    onEntryRead: (index) => {
      if (ticksRef.current[index]) return { kind: 'alreadyRead', entry: entries[index] };
      setTick(index, true);
      return undefined;
    },
  });

  const onSearch = (text: string) => {
    setSearchTerm(text);
    setSearching(true);
    clearTimeout(searchTimer.current);
    searchTimer.current = setTimeout(() => setSearching(false), SEARCH_PAUSE_MS);
  };

  const selectAll = (on: boolean) => {
    const now = Date.now();
    setTicks(entries.map(() => on));
    setSelections(on ? entries.map((_, index) => ({ itemIndex: index, selectedAt: now })) : []);
    if (on) startAllAnimations();
    else stopAllAnimations();
  };

  const indexed = entries.map((entry, index) => ({ ...entry, index }));
  const term = searchTerm.trim().toLowerCase();
  const shown = orderBySelection<(typeof indexed)[number]>(indexed, selections).filter(
    (entry) => term === '' || (entry.name ?? '').toLowerCase().includes(term),
  );
  const tickedCount = ticks.filter(Boolean).length;

  if (reader.dialog) return <ChecklistDialogs dialog={reader.dialog} onClose={reader.closeDialog} />;
  return (
    <ChecklistColumn data-kit-checklist>
      <PageHeading
        icon={LuListChecks}
        overList
        title={
          <>
            {T('common:checkItemsInTheKit')}
            <br />
            {material?.name}
          </>
        }
      >
        {T('inspection:checkItemByItemToConfirmKit')}
      </PageHeading>
      <Flex w="full" maxW="5xl">
        <SearchInput value={searchTerm} handleSearchChange={onSearch} />
      </Flex>
      <Flex direction="column" gap="3" w="full" maxW="5xl" data-checklist>
        {term === '' && (
          <ChecklistRow checked={allTicked} onChange={selectAll} _shortScreen={{ p: '2' }} data-select-all>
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
      <BottomHint color={allTicked ? 'green.600' : 'red.500'}>
        <RichText
          i18nKey="plural:selectedItemsDetailed"
          count={tickedCount}
          values={{ selected: tickedCount, total: entries.length, item: T('plural:item', { count: entries.length }) }}
        />
      </BottomHint>
    </ChecklistColumn>
  );
}
