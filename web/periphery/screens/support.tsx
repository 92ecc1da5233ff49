// The support area as pictures: nothing is sent or kept.
import { Box, Flex, styled } from 'styled-system/jsx';
import { SearchInput } from '@web/controls';
import { T, useNavigation } from '@web/foundation';
import { BackBar, FooterButtons, PrimaryButton, SecondaryButton, SelectViewCard } from '@web/frame';
import type { ReactNode } from 'react';
import { LuNotebookPen, LuX } from 'react-icons/lu';

export const supportPictures = {
  tickets: '/assets/table-ticket-mock-hFk8Y_kM.png',
  ticketChat: '/assets/chat-ticket-mock-BjZL36XY.png',
  ticketChatInput: '/assets/input-chat-ticket-mock-B2hhgbDg.png',
  newTicket: '/assets/input-ticket-mock-BIOW0PHi.png',
  suggestions: '/assets/suggest-table-mock-DoMTTR7m.png',
  suggestion: '/assets/suggest-mock-Bc8S451o.png',
  newSuggestion: '/assets/input-suggest-mock-DljJSW4I.png',
} as const;

interface SupportFrameProps {
  name: string;
  title: string;
  children: ReactNode;
  /** The footer's one button; "Sair" back one step unless given. */
  footer?: ReactNode;
}

function SupportFrame({ name, title, children, footer }: SupportFrameProps) {
  const { goBack } = useNavigation();
  return (
    <Flex direction="column" minH="full" flex="1" w="full" data-support-screen={name}>
      <BackBar title={T(title)} />
      <Flex direction="column" align="center" gap="6" flex="1" px="6">
        {children}
      </Flex>
      <FooterButtons position="sticky" bottom="0" bg="white" data-footer>
        {footer ?? (
          <SecondaryButton bg="white" onClick={goBack}>
            {T('action:leave')}
          </SecondaryButton>
        )}
      </FooterButtons>
    </Flex>
  );
}

// A short screen draws the picture in its own proportion: a fixed height would leave its first view blank.
function Picture({ src, ...size }: { src: string; w?: string; h?: string; onClick?: () => void }) {
  return (
    <styled.img
      src={src}
      alt=""
      objectFit="contain"
      w="full"
      cursor={size.onClick ? 'pointer' : undefined}
      {...size}
      _shortScreen={{ h: 'auto' }}
    />
  );
}

function OpenNewButton({ label, to }: { label: string; to: string }) {
  const { navigate } = useNavigation();
  return (
    <PrimaryButton colorPalette="secondary" onClick={() => navigate(to)}>
      {T(label)}
    </PrimaryButton>
  );
}

/** A search field that searches nothing: the list is a picture. */
function IdleSearch() {
  return (
    <Box w="full">
      <SearchInput handleSearchChange={() => undefined} />
    </Box>
  );
}

export function SupportSelectView() {
  const { goToHome } = useNavigation();
  return (
    <SupportFrame
      name="select"
      title="menu:whatDoYouWantToSee"
      footer={
        <SecondaryButton bg="white" onClick={goToHome}>
          {T('action:leave')}
        </SecondaryButton>
      }
    >
      <SelectViewCard
        icon={LuX}
        label={T('menu:support:tickets:label')}
        description={T('menu:support:tickets:description')}
        url="/support/tickets"
        data-card="/support/tickets"
      />
      <SelectViewCard
        icon={LuNotebookPen}
        label={T('menu:support:suggestions:label')}
        description={T('menu:support:suggestions:description')}
        url="/support/suggestions"
        data-card="/support/suggestions"
      />
    </SupportFrame>
  );
}

export function SupportTicketsScreen() {
  const { navigate } = useNavigation();
  return (
    <SupportFrame
      name="tickets"
      title="menu:support:tickets:label"
      footer={<OpenNewButton label="action:openNewTicket" to="/support/new-ticket" />}
    >
      <IdleSearch />
      <Picture src={supportPictures.tickets} h="75rem" onClick={() => navigate('/support/ticket-details')} />
    </SupportFrame>
  );
}

export function SupportTicketDetailsScreen() {
  return (
    <SupportFrame name="ticket-details" title="menu:support:ticketDetails:label">
      <Picture src={supportPictures.ticketChat} h="65vh" />
      <Picture src={supportPictures.ticketChatInput} w="66vw" />
    </SupportFrame>
  );
}

export function SupportNewTicketScreen() {
  return (
    <SupportFrame name="new-ticket" title="menu:support:newTicket:label">
      <Picture src={supportPictures.newTicket} h="83.5rem" />
    </SupportFrame>
  );
}

export function SupportSuggestionsScreen() {
  const { navigate } = useNavigation();
  return (
    <SupportFrame
      name="suggestions"
      title="menu:support:suggestions:label"
      footer={<OpenNewButton label="action:openNewSuggestion" to="/support/new-suggestion" />}
    >
      <IdleSearch />
      <Picture src={supportPictures.suggestions} h="75rem" onClick={() => navigate('/support/suggestion-details')} />
    </SupportFrame>
  );
}

export function SupportSuggestionDetailsScreen() {
  return (
    <SupportFrame name="suggestion-details" title="menu:support:suggestionDetails:label">
      <Picture src={supportPictures.suggestion} h="34.2rem" />
    </SupportFrame>
  );
}

export function SupportNewSuggestionScreen() {
  return (
    <SupportFrame name="new-suggestion" title="menu:support:newSuggestion:label">
      <Picture src={supportPictures.newSuggestion} h="83.5rem" />
    </SupportFrame>
  );
}
