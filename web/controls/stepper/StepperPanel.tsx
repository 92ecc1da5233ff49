import { Fragment, useEffect, useState, type CSSProperties, type MouseEvent } from 'react';
import { LuCheck, LuCircleAlert } from 'react-icons/lu';
import { T, useNavigation } from '@web/foundation';
import {
  BackIconButton,
  CloseIconButton,
  ErrorDialog,
  FooterButtons,
  PrimaryButton,
  SecondaryButton,
} from '@web/frame';
import { Spinner, Text } from '@web/foundation/ui';
import { Box, Flex, type FlexProps } from 'styled-system/jsx';
import { StepperProvider, useStepperContext, type Step } from './StepperContext';

// Buttons of the stepper keep the focus where it was, so a code reader listening for keys goes on.
const keepFocus = (event: MouseEvent) => event.preventDefault();

export interface StepperPanelProps extends Omit<FlexProps, 'onClose'> {
  steps: Step[];
  onClose?: () => void;
  confirmBeforeClose?: boolean;
  closeRedirect?: string;
  customFinalColor?: boolean;
  saveOnIndexStore?: boolean;
}

export function StepperPanel({
  steps,
  onClose,
  confirmBeforeClose,
  closeRedirect,
  customFinalColor,
  saveOnIndexStore: _unused,
  ...boxProps
}: StepperPanelProps) {
  const { navigate } = useNavigation();
  const [confirming, setConfirming] = useState(false);
  const close = () => {
    if (onClose) onClose();
    else if (confirmBeforeClose) setConfirming(true);
  };
  return (
    <StepperProvider count={steps.length} customFinalColor={customFinalColor}>
      <Flex
        direction="column"
        position="fixed"
        top="0"
        left="0"
        w="100svw"
        h="100svh"
        bg="white"
        zIndex={40}
        data-stepper
        {...boxProps}
      >
        {!confirming && (
          <>
            <StepperHeader steps={steps} onClose={close} />
            <StepperContent steps={steps} />
            <StepperFooter />
          </>
        )}
      </Flex>
      {confirmBeforeClose && (
        <ErrorDialog
          open={confirming}
          noCloseButton
          title="common:confirmLeave"
          message="common:redirectAfterConfirm"
          confirmButtonLabel="leave"
          onClose={() => setConfirming(false)}
          onConfirm={() => navigate(closeRedirect ?? '/home')}
        />
      )}
    </StepperProvider>
  );
}

export function StepperHeader({ steps, onClose }: { steps: Step[]; onClose: () => void }) {
  const { value, isPrevButtonDisabled, handlePrev, goToPrevStep, hasError } = useStepperContext();
  const last = steps.length - 1;
  return (
    <Box borderBottomWidth="1px" borderColor="gray.200" px="6" py="4" data-stepper-header>
      <Flex justify="space-between" align="center">
        <BackIconButton
          onMouseDown={keepFocus}
          disabled={isPrevButtonDisabled}
          onClick={() => (handlePrev ?? goToPrevStep)()}
        />
        <CloseIconButton onMouseDown={keepFocus} onClick={onClose} />
      </Flex>
      <Flex align="center" gap="2" mt="2" data-steps>
        {steps.slice(0, -1).map((step, index) => (
          <Fragment key={index}>
            <StepItem index={index} step={step} current={value === index} complete={value > index} />
            <Box flex="1" h="1px" bg={value > index ? 'primary.500' : 'gray.300'} />
          </Fragment>
        ))}
        <StepIndicator
          data-final-step
          data-complete={value >= last || undefined}
          complete={value >= last}
          current={false}
          error={hasError}
        >
          {hasError ? <LuCircleAlert /> : <LuCheck />}
        </StepIndicator>
      </Flex>
    </Box>
  );
}

function StepIndicator({
  complete,
  current,
  error,
  children,
  ...rest
}: {
  complete: boolean;
  current: boolean;
  error?: boolean;
  children: React.ReactNode;
  [data: string]: unknown;
}) {
  const { stepperColor } = useStepperContext();
  const palette = stepperColor ?? 'primary';
  const filled = complete || current;
  return (
    <Flex
      // The flow picks its colour while it runs (a weighing's verdict), so it reaches the style as a variable.
      style={{ '--step-color': `var(--colors-${palette}-500)` } as CSSProperties}
      w="45px"
      h="45px"
      minW="45px"
      rounded="full"
      align="center"
      justify="center"
      borderWidth="2px"
      borderColor={error ? 'red.500' : filled ? 'var(--step-color)' : 'gray.300'}
      bg={complete ? (error ? 'red.500' : 'var(--step-color)') : 'white'}
      color={complete ? 'white' : 'gray.700'}
      fontWeight="bold"
      {...rest}
    >
      {children}
    </Flex>
  );
}

export function StepItem({
  index,
  step,
  current,
  complete,
}: {
  index: number;
  step: Step;
  current: boolean;
  complete: boolean;
}) {
  return (
    <Flex align="center" gap="3" data-step-item={index} data-current={current || undefined}>
      <StepIndicator complete={complete} current={current}>
        {step.icon ?? index + 1}
      </StepIndicator>
      {step.title && (
        // On a narrow screen only the current step keeps its title: every title in one row would not fit.
        <Box
          lineHeight="short"
          css={{ '@media screen and (max-width: 1023px)': { display: current ? 'block' : 'none' } }}
        >
          <Text fontSize="sm">{`${T('step')} ${index + 1}`}</Text>
          <Text fontWeight="bold">{step.title}</Text>
        </Box>
      )}
    </Flex>
  );
}

export function StepperContent({ steps }: { steps: Step[] }) {
  const { value, isInitialized } = useStepperContext();
  const [shown, setShown] = useState(value);
  useEffect(() => {
    if (isInitialized) setShown(value);
  }, [isInitialized, value]);
  const step = steps[shown];
  return (
    <Flex direction="column" flex="1" overflowY="auto" data-stepper-content>
      {!isInitialized || !step ? (
        <Flex flex="1" align="center" justify="center">
          <Spinner size="xl" data-stepper-spinner />
        </Flex>
      ) : (
        <Fragment key={shown}>{step.component}</Fragment>
      )}
    </Flex>
  );
}

export function StepperFooter() {
  const context = useStepperContext();
  if (!context.isInitialized) return null;
  const {
    prevLabel,
    prevLabelValues,
    nextLabel,
    nextLabelValues,
    isPrevButtonDisabled,
    isNextButtonDisabled,
    handlePrev,
    handleNext,
    goToPrevStep,
    goToNextStep,
    stepperColor,
    nextButtonLook,
    additionalFooterButton,
  } = context;
  const nextColor = nextButtonLook?.colorPalette ?? stepperColor ?? 'primary';
  return (
    <FooterButtons data-stepper-footer>
      <SecondaryButton
        data-step-back
        bg="white"
        onMouseDown={keepFocus}
        disabled={isPrevButtonDisabled}
        onClick={() => (handlePrev ?? goToPrevStep)()}
      >
        {T(`action:${prevLabel}`, prevLabelValues)}
      </SecondaryButton>
      {!nextButtonLook?.hidden && (
        <PrimaryButton
          data-step-next
          data-color={nextColor}
          colorPalette={nextColor}
          onMouseDown={keepFocus}
          disabled={isNextButtonDisabled}
          onClick={() => (handleNext ?? goToNextStep)()}
        >
          {T(`action:${nextLabel}`, nextLabelValues)}
        </PrimaryButton>
      )}
      {additionalFooterButton}
    </FooterButtons>
  );
}
