// Second-level menus under /home: a back bar, the cards, and a leave button home.
import { BackBar, FooterButtons, SecondaryButton, SelectViewCard } from '@web/frame';
import { T, useNavigation } from '@web/foundation';
import type { ComponentType } from 'react';
import { useLocation } from 'react-router';
import { Flex } from 'styled-system/jsx';
import { onwardPaths } from './onwardPaths';
import { LuArchive, LuBoxes, LuBuilding2, LuCalendar, LuHospital, LuScanQrCode, LuStethoscope } from 'react-icons/lu';

interface ViewCard {
  icon: ComponentType;
  label: string;
  description: string;
  url: string;
  checkPermission?: boolean;
  /** Opened by the card's action rather than its path; the effect is the same. */
  byAction?: boolean;
}

const viewCard = (icon: ComponentType, prefix: string, url: string, extra: Partial<ViewCard> = {}): ViewCard => ({
  icon,
  label: T(`${prefix}:label`),
  description: T(`${prefix}:description`),
  url,
  ...extra,
});

const register = onwardPaths['/home/register-select-view'];
const stock = onwardPaths['/home/stock-select-view'];
const stockOutput = onwardPaths['/home/stock-output-select-view'];
const inspection = onwardPaths['/home/inspection-select-view'];
const schedule = onwardPaths['/home/schedule-select-view'];

interface SelectViewProps {
  title: string;
  cards: ViewCard[];
  onBack?: () => void;
  name: string;
}

function SelectView({ title, cards, onBack, name }: SelectViewProps) {
  const { navigate, goToHome } = useNavigation();
  return (
    <Flex direction="column" minH="full" flex="1" w="full" data-select-view={name}>
      <BackBar title={title} onBack={onBack} />
      <Flex direction="column" align="center" gap="8" flex="1">
        {cards.map((entry) => (
          <SelectViewCard
            key={entry.url}
            icon={entry.icon}
            label={entry.label}
            description={entry.description}
            url={entry.byAction ? undefined : entry.url}
            onClick={entry.byAction ? () => navigate(entry.url) : undefined}
            checkPermission={entry.checkPermission}
            data-card={entry.url}
          />
        ))}
      </Flex>
      {/* The way out stays at the foot while a long list of cards scrolls under it. */}
      <FooterButtons position="sticky" bottom="0" bg="white" data-footer>
        <SecondaryButton onClick={goToHome}>{T('action:leave')}</SecondaryButton>
      </FooterButtons>
    </Flex>
  );
}

export function RegisterSelectView() {
  return (
    <SelectView
      name="register"
      title={T('menu:whatDoYouWantToRegister')}
      cards={[
        viewCard(LuArchive, 'menu:register:kit', register[0], { byAction: true }),
        viewCard(LuStethoscope, 'menu:register:item', register[1], { byAction: true }),
      ]}
    />
  );
}

export function StockSelectView() {
  return (
    <SelectView
      name="stock"
      title={T('menu:whatDoYouWantToSee')}
      cards={[
        viewCard(LuArchive, 'menu:stock:kit', stock[0], { byAction: true }),
        viewCard(LuStethoscope, 'menu:stock:item', stock[1], { byAction: true }),
      ]}
    />
  );
}

export function StockOutputSelectView() {
  const { goToHome } = useNavigation();
  return (
    <SelectView
      name="stock-output"
      title={T('menu:whatDoYouWantToSee')}
      onBack={goToHome}
      cards={[
        viewCard(LuCalendar, 'menu:stock:scheduleOutput', stockOutput[0]),
        viewCard(LuArchive, 'menu:stock:singleOutput', stockOutput[1]),
      ]}
    />
  );
}

export function InspectionSelectView() {
  const checked = { checkPermission: true };
  return (
    <SelectView
      name="inspection"
      title={T('menu:whichInspectionDoYouWantToDo')}
      cards={[
        viewCard(LuArchive, 'menu:inspection:full', inspection[0], checked),
        viewCard(LuStethoscope, 'menu:inspection:light', inspection[1], checked),
        viewCard(LuScanQrCode, 'menu:inspection:qrCode', inspection[2], checked),
        viewCard(LuBoxes, 'menu:inspection:batch', inspection[3], checked),
      ]}
    />
  );
}

export function ScheduleSelectView({ onBackUrl = '/surgery/schedule' }: { onBackUrl?: string }) {
  const { navigate } = useNavigation();
  return (
    <SelectView
      name="schedule"
      title={T('menu:whatDoYouWantToSchedule')}
      onBack={() => navigate(onBackUrl)}
      cards={[
        viewCard(LuHospital, 'menu:hospitalSchedule', schedule[0]),
        viewCard(LuBuilding2, 'menu:unitSchedule', schedule[1]),
      ]}
    />
  );
}

interface ContainerState {
  surgeryId?: number;
  entityCount?: number;
}

/** Opened by the scheduled output flow with the surgery and its number of entities in the state. */
export function StockOutputContainerSelectView() {
  const { goToHome } = useNavigation();
  const state = (useLocation().state ?? {}) as ContainerState;
  // Without both values there is nowhere to go: only the heading and the leave button show.
  const ready = Number.isFinite(state.surgeryId) && Number.isFinite(state.entityCount);
  const tail = `${state.surgeryId}/${state.entityCount}`;
  const entity = T('label:materials');
  const cards: ViewCard[] = ready
    ? [
        {
          icon: LuArchive,
          label: T('menu:stock:output:sendEntitiesWithContainer', { entity }),
          description: T('menu:stock:output:sendEntitiesWithContainerDescription', { entity }),
          url: `/stock-output-container-steps/${tail}`,
          byAction: true,
        },
        {
          icon: LuArchive,
          label: T('menu:stock:output:sendEntitiesWithoutContainer', { entity }),
          description: T('menu:stock:output:sendEntitiesWithoutContainerDescription', { entity }),
          url: `/stock-scheduled-output-steps/${tail}`,
          byAction: true,
        },
      ]
    : [];
  return (
    <SelectView name="stock-output-container" title={T('common:whatYouWantToDo')} onBack={goToHome} cards={cards} />
  );
}
