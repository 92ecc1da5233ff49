import { createContext, useCallback, useContext, useEffect, useMemo, useState, type ReactNode } from 'react';
import { useNavigation, type TranslationValues } from '@web/foundation';

export const STEP_DELAY_MS = 150;

export interface Step {
  title?: string;
  icon?: ReactNode;
  component: ReactNode;
}

type Action = (() => void) | undefined;

/** How the current step shows its Next button, when not as the stepper's own. */
export interface NextButtonLook {
  hidden?: boolean;
  colorPalette?: string;
}

export interface StepperContextValue {
  value: number;
  count: number;
  goToNextStep: () => void;
  goToPrevStep: () => void;
  setStep: (index: number) => void;
  resetStep: () => void;
  prevLabel: string;
  prevLabelValues?: TranslationValues;
  /** A key of the namespace "action", with the values its text takes ("Imprimir {{label}}"). */
  setPrevLabel: (label: string, values?: TranslationValues) => void;
  nextLabel: string;
  nextLabelValues?: TranslationValues;
  setNextLabel: (label: string, values?: TranslationValues) => void;
  nextButtonLook?: NextButtonLook;
  setNextButtonLook: (look: NextButtonLook | undefined) => void;
  isPrevButtonDisabled: boolean;
  setIsPrevButtonDisabled: (disabled: boolean) => void;
  isNextButtonDisabled: boolean;
  setIsNextButtonDisabled: (disabled: boolean) => void;
  handlePrev: Action;
  setHandlePrevAction: (action: Action) => void;
  handleNext: Action;
  setHandleNextAction: (action: Action) => void;
  additionalFooterButton: ReactNode;
  setAdditionalFooterButton: (button: ReactNode) => void;
  stepperColor: string | undefined;
  setStepperColor: (color: string | undefined) => void;
  hasError: boolean;
  setHasError: (hasError: boolean) => void;
  sharedData: unknown;
  /** As React's setter: a function is given the data as it is now (a late reply adds to what is there). */
  setSharedData: (data: unknown | ((current: unknown) => unknown)) => void;
  isInitialized: boolean;
  closePanelSteps: () => void;
}

const StepperContext = createContext<StepperContextValue | null>(null);

export function useStepperContext(): StepperContextValue {
  const value = useContext(StepperContext);
  if (!value) throw new Error('useStepperContext must be used within a StepperProvider');
  return value;
}

export function useOptionalStepperContext(): StepperContextValue | null {
  return useContext(StepperContext);
}

export interface StepperProviderProps {
  count: number;
  customFinalColor?: boolean;
  children: ReactNode;
}

export function StepperProvider({ count, customFinalColor, children }: StepperProviderProps) {
  const { goBack } = useNavigation();
  const [value, setValue] = useState(0);
  const [prev, setPrev] = useState<{ label: string; values?: TranslationValues }>({ label: 'back' });
  const [next, setNext] = useState<{ label: string; values?: TranslationValues }>({ label: 'advance' });
  const setPrevLabel = useCallback((label: string, values?: TranslationValues) => setPrev({ label, values }), []);
  const setNextLabel = useCallback((label: string, values?: TranslationValues) => setNext({ label, values }), []);
  const [isPrevButtonDisabled, setIsPrevButtonDisabled] = useState(true);
  const [isNextButtonDisabled, setIsNextButtonDisabled] = useState(false);
  const [nextButtonLook, setNextButtonLook] = useState<NextButtonLook>();
  const [handlePrev, setHandlePrev] = useState<Action>();
  const [handleNext, setHandleNext] = useState<Action>();
  const [additionalFooterButton, setAdditionalFooterButton] = useState<ReactNode>(null);
  const [stepperColor, setStepperColor] = useState<string>();
  const [hasError, setHasError] = useState(false);
  const [sharedData, setSharedData] = useState<unknown>();
  const [isInitialized, setIsInitialized] = useState(false);

  // Reset before the new step exists, then show it: its own settings are never overwritten.
  useEffect(() => {
    setIsInitialized(false);
    setPrev({ label: 'back' });
    setNext({ label: 'advance' });
    setIsPrevButtonDisabled(value === 0);
    setIsNextButtonDisabled(false);
    setNextButtonLook(undefined);
    setHandlePrev(undefined);
    setHandleNext(undefined);
    setAdditionalFooterButton(null);
    const timer = setTimeout(() => setIsInitialized(true), STEP_DELAY_MS);
    return () => clearTimeout(timer);
  }, [value]);

  useEffect(() => {
    if (customFinalColor) return;
    setStepperColor(value === count - 1 ? (hasError ? 'red' : 'green') : undefined);
  }, [value, count, hasError, customFinalColor]);

  const goToNextStep = useCallback(() => setValue((current) => Math.min(current + 1, count)), [count]);
  const goToPrevStep = useCallback(() => setValue((current) => Math.max(current - 1, 0)), []);
  const setStep = useCallback((index: number) => setValue(index), []);
  const resetStep = useCallback(() => setValue(0), []);
  // A function kept in state must be wrapped, or React would call it as an updater.
  const setHandlePrevAction = useCallback((action: Action) => setHandlePrev(() => action), []);
  const setHandleNextAction = useCallback((action: Action) => setHandleNext(() => action), []);

  const context = useMemo<StepperContextValue>(
    () => ({
      value,
      count,
      goToNextStep,
      goToPrevStep,
      setStep,
      resetStep,
      prevLabel: prev.label,
      prevLabelValues: prev.values,
      setPrevLabel,
      nextLabel: next.label,
      nextLabelValues: next.values,
      setNextLabel,
      nextButtonLook,
      setNextButtonLook,
      isPrevButtonDisabled,
      setIsPrevButtonDisabled,
      isNextButtonDisabled,
      setIsNextButtonDisabled,
      handlePrev,
      setHandlePrevAction,
      handleNext,
      setHandleNextAction,
      additionalFooterButton,
      setAdditionalFooterButton,
      stepperColor,
      setStepperColor,
      hasError,
      setHasError,
      sharedData,
      setSharedData,
      isInitialized,
      closePanelSteps: goBack,
    }),
    [
      value,
      count,
      goToNextStep,
      goToPrevStep,
      setStep,
      resetStep,
      prev,
      next,
      setPrevLabel,
      setNextLabel,
      nextButtonLook,
      isPrevButtonDisabled,
      isNextButtonDisabled,
      handlePrev,
      setHandlePrevAction,
      handleNext,
      setHandleNextAction,
      additionalFooterButton,
      stepperColor,
      hasError,
      sharedData,
      isInitialized,
      goBack,
    ],
  );

  return <StepperContext.Provider value={context}>{children}</StepperContext.Provider>;
}
