import {
  Children,
  createContext,
  isValidElement,
  useCallback,
  useContext,
  useEffect,
  useMemo,
  useState,
  type ComponentProps,
  type ReactNode,
} from 'react';
import { T, useNavigation, type TranslationValues } from '@web/foundation';
import { CloseIconButton, FooterButtons, PrimaryButton, SecondaryButton } from '@web/frame';
import { Tabs } from '@web/foundation/ui';
import { Box } from 'styled-system/jsx';

type Action = (() => void) | undefined;

export interface TabsContextValue {
  value: string;
  setValue: (value: string) => void;
  prevLabel: string;
  setPrevLabel: (label: string, values?: TranslationValues) => void;
  nextLabel: string;
  setNextLabel: (label: string, values?: TranslationValues) => void;
  handlePrev: Action;
  setHandlePrevAction: (action: Action) => void;
  handleNext: Action;
  setHandleNextAction: (action: Action) => void;
  isNextButtonDisabled: boolean;
  setIsNextButtonDisabled: (disabled: boolean) => void;
  isSubmitButtonHidden: boolean;
}

const TabsContext = createContext<TabsContextValue | null>(null);

export function useTabsContext(): TabsContextValue {
  const value = useContext(TabsContext);
  if (!value) throw new Error('useTabsContext must be used within a TabsProvider');
  return value;
}

export interface TabEntry {
  value: string;
  content: ReactNode;
}

/** Shows nothing; its children become the page's footer. */
export function TabsFooter(_props: { children?: ReactNode }) {
  return null;
}

export interface TabsPageProps extends Omit<ComponentProps<typeof Tabs.Root>, 'defaultValue' | 'onSubmit'> {
  tabs: TabEntry[];
  defaultValue?: string;
  onSubmit?: () => void;
  isSubmitButtonHidden?: boolean;
  noFooter?: boolean;
  onClose?: () => void;
  children?: ReactNode;
}

export function TabsPage({
  tabs,
  defaultValue,
  onSubmit,
  isSubmitButtonHidden = false,
  noFooter,
  onClose,
  children,
  ...rootProps
}: TabsPageProps) {
  const { goBack } = useNavigation();
  const [value, setValue] = useState(defaultValue ?? tabs[0]?.value ?? '');
  const [prev, setPrev] = useState<{ label: string; values?: TranslationValues }>({ label: 'leave' });
  const [next, setNext] = useState<{ label: string; values?: TranslationValues }>({ label: 'save' });
  const setPrevLabel = useCallback((label: string, values?: TranslationValues) => setPrev({ label, values }), []);
  const setNextLabel = useCallback((label: string, values?: TranslationValues) => setNext({ label, values }), []);
  const prevLabel = prev.label;
  const nextLabel = next.label;
  const [handlePrev, setHandlePrev] = useState<Action>();
  const [handleNext, setHandleNext] = useState<Action>();
  const [isNextButtonDisabled, setIsNextButtonDisabled] = useState(false);
  const setHandlePrevAction = useCallback((action: Action) => setHandlePrev(() => action), []);
  const setHandleNextAction = useCallback((action: Action) => setHandleNext(() => action), []);

  useEffect(() => {
    if (onSubmit) setHandleNextAction(onSubmit);
  }, [onSubmit, setHandleNextAction]);

  // The tab being opened gets the footer as the page first had it. A tab that leaves keeps no cleanup
  // of its own for this: it unmounts after its exit, later than the new tab has set the footer.
  const openTab = useCallback(
    (next: string) => {
      setValue(next);
      setPrev({ label: 'leave' });
      setNext({ label: 'save' });
      setHandlePrev(undefined);
      setHandleNext(() => onSubmit);
      setIsNextButtonDisabled(false);
    },
    [onSubmit],
  );

  const customFooter = Children.toArray(children).find(
    (child) => isValidElement(child) && child.type === TabsFooter,
  ) as React.ReactElement<{ children?: ReactNode }> | undefined;

  const context = useMemo<TabsContextValue>(
    () => ({
      value,
      setValue: openTab,
      prevLabel,
      setPrevLabel,
      nextLabel,
      setNextLabel,
      handlePrev,
      setHandlePrevAction,
      handleNext,
      setHandleNextAction,
      isNextButtonDisabled,
      setIsNextButtonDisabled,
      isSubmitButtonHidden,
    }),
    [
      value,
      openTab,
      prevLabel,
      setPrevLabel,
      nextLabel,
      setNextLabel,
      handlePrev,
      setHandlePrevAction,
      handleNext,
      setHandleNextAction,
      isNextButtonDisabled,
      isSubmitButtonHidden,
    ],
  );

  return (
    <TabsContext.Provider value={context}>
      <Tabs.Root
        value={value}
        onValueChange={(details) => openTab(details.value)}
        lazyMount
        unmountOnExit
        position="fixed"
        top="0"
        left="0"
        w="full"
        h="100dvh"
        bg="white"
        display="flex"
        flexDirection="column"
        data-tabs-page
        {...rootProps}
      >
        {/* On a short screen the close icon sits beside the tabs rather than above them. */}
        <Box position="relative" pt="16" _shortScreen={{ pt: '0' }}>
          <CloseIconButton position="absolute" top="2" right="2" zIndex={1} onClick={onClose ?? goBack} />
          <Tabs.List display="flex" _shortScreen={{ px: '20' }}>
            {tabs.map((tab) => (
              <Tabs.Trigger
                key={tab.value}
                value={tab.value}
                flex="1"
                justifyContent="center"
                fontSize="2xl"
                // In proportion to the font: a title wrapped on a narrow screen must not run over itself.
                lineHeight="1.2"
                fontWeight="bold"
                color="primary.500"
                _hover={{ color: 'gray.500' }}
              >
                {T(`tab:${tab.value}`)}
              </Tabs.Trigger>
            ))}
            <Tabs.Indicator h="5px" bottom="0" top="auto" bg="primary.500" />
          </Tabs.List>
        </Box>
        <Box flex="1" overflowY="auto">
          {tabs.map((tab) => (
            <Tabs.Content key={tab.value} value={tab.value}>
              {tab.content}
            </Tabs.Content>
          ))}
        </Box>
        {!noFooter && (
          <FooterButtons data-tabs-footer>
            {customFooter ? (
              customFooter.props.children
            ) : (
              <>
                <SecondaryButton data-tab-back onClick={() => (handlePrev ?? goBack)()}>
                  {T(`action:${prevLabel}`, prev.values)}
                </SecondaryButton>
                {!isSubmitButtonHidden && (
                  <PrimaryButton
                    data-tab-next
                    type={handleNext ? 'button' : 'submit'}
                    disabled={isNextButtonDisabled}
                    onClick={handleNext ? () => handleNext() : undefined}
                  >
                    {T(`action:${nextLabel}`, next.values)}
                  </PrimaryButton>
                )}
              </>
            )}
          </FooterButtons>
        )}
      </Tabs.Root>
    </TabsContext.Provider>
  );
}
