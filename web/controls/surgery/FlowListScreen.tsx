// The list screen of a flow kiosk: the surgeries waiting for its step and those that passed it.
import { useState, type ReactNode } from 'react';
import { useFilterContext } from '../filters/FilterContext';
import { ListHeader } from '../filters/ListHeader';
import { T, useNavigation } from '@web/foundation';
import { BackBar } from '@web/frame';
import { Spinner } from '@web/foundation/ui';
import { Flex, Stack } from 'styled-system/jsx';
import type { SurgeryRecord } from './api/types';
import { SurgeryListSection, useSurgeryLists, type SurgeryListsOptions } from './SurgeryLists';
import { SurgeryDayFilter, SurgeryDayFilterButtons, surgeriesByDate } from './dayFilter';

export interface FlowSection {
  title: string;
  bgColor: string;
  emptyLabel: string;
  onClickCard?: (id: number, surgery: SurgeryRecord | undefined) => void;
}

export interface FlowListScreenProps {
  title: string;
  lists: SurgeryListsOptions;
  available: FlowSection;
  released: FlowSection;
  /** The dialogs of the screen, given both lists and their refetch. */
  children?: (lists: ReturnType<typeof useSurgeryLists>) => ReactNode;
}

export function FlowListScreen({ title, lists: options, available, released, children }: FlowListScreenProps) {
  const { goToHome } = useNavigation();
  const lists = useSurgeryLists(options);
  const { isDialogFilterOpen } = useFilterContext();
  const [day, setDay] = useState<SurgeryDayFilter>(SurgeryDayFilter.TODAY);
  const section = (props: FlowSection, surgeries: SurgeryRecord[]) => (
    <SurgeryListSection
      title={props.title}
      bgColor={props.bgColor}
      emptyLabel={props.emptyLabel}
      surgeries={surgeriesByDate(surgeries, day)}
      onClickCard={
        props.onClickCard
          ? (id) =>
              props.onClickCard?.(
                id,
                surgeries.find((surgery) => surgery.id === id),
              )
          : undefined
      }
    />
  );
  return (
    // A short screen keeps the bars tight, so the first surgery's card shows whole.
    <Stack gap="8" w="full" _shortScreen={{ gap: '2' }} data-flow-list={title}>
      <BackBar title={title} onBack={goToHome} _shortScreen={{ mb: '0' }} />
      <ListHeader entityLabel={T('entity:surgery')} />
      <SurgeryDayFilterButtons filterType={day} onFilterTypeChange={setDay} />
      {lists.isLoading && !isDialogFilterOpen ? (
        <Flex justify="center" py="10">
          <Spinner size="xl" />
        </Flex>
      ) : (
        <>
          {section(available, lists.availableSurgeries)}
          {section(released, lists.releasedSurgeries)}
        </>
      )}
      {children?.(lists)}
    </Stack>
  );
}
