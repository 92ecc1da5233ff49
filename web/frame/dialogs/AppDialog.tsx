import type { DialogRootProps as ArkDialogRootProps } from '@ark-ui/react/dialog';
import { dialogText } from '@web/foundation';
import { Box, Dialog, Flex, Portal, type ButtonProps } from '@web/foundation/ui';
import {
  Children,
  useCallback,
  useEffect,
  useLayoutEffect,
  useRef,
  useState,
  type ReactNode,
  type RefObject,
} from 'react';
import type { HTMLStyledProps } from 'styled-system/jsx';
import type { DialogVariantProps } from 'styled-system/recipes';
import { Logo } from '../layout/Logo';
import { BackIconButton, CloseIconButton, FooterButtons, PrimaryButton, SecondaryButton } from './buttons';
import { cloneIfType } from './cloneIfType';
import { DialogFooter, DialogFooterLabel, type FooterRegistrationProps } from './footerRegistration';

type DialogRootProps = ArkDialogRootProps & DialogVariantProps;

export interface DialogFooterOptions {
  noCloseButton?: boolean;
  noConfirmButton?: boolean;
  onConfirm?: () => void;
  onClose?: () => void;
  disabledBackButton?: boolean;
  disabledConfirmButton?: boolean;
  closeButtonLabel?: string;
  confirmButtonLabel?: string;
  colorPallete?: ButtonProps['colorPalette'];
}

/** Any property of the toolkit's dialog not named here passes to it unchanged. */
export interface AppDialogProps extends DialogFooterOptions, Omit<Partial<DialogRootProps>, 'open' | 'children'> {
  open?: boolean;
  hideHeader?: boolean;
  animation?: boolean;
  contentProps?: HTMLStyledProps<'div'>;
  withLogo?: boolean;
  noBackIcon?: boolean;
  noCloseIcon?: boolean;
  onBack?: () => void;
  children?: ReactNode;
}

const isShown = (content: ReactNode) =>
  content !== undefined && content !== null && content !== false && content !== '';

export interface DialogFrameProps {
  hideHeader?: boolean;
  portalled?: boolean;
  portalRef?: RefObject<HTMLElement | null>;
  backdrop?: boolean;
  contentRef?: RefObject<HTMLDivElement | null>;
  children?: ReactNode;
}

/**
 * Where a dialog puts the focus as it comes in: a field that asks to be typed into, else the dialog
 * itself, never a button. Codes come from a scanner that types and presses Enter wherever the focus
 * is: on a card's Delete, that Enter would ask to delete it.
 */
export function initialFocusOf(content: HTMLElement | null): HTMLElement | null {
  if (!content) return null;
  const asked = content.querySelector<HTMLElement>('[data-autofocus],[autofocus]');
  if (asked) return asked;
  const field = Array.from(
    content.querySelectorAll<HTMLElement>('input:not([type="hidden"]), textarea, select, [contenteditable="true"]'),
  ).find((element) => !element.matches(':disabled') && element.tabIndex >= 0 && element.getClientRects().length > 0);
  return field ?? content;
}

// An embedded step starts 230 px down and its body is held to the screen less 30rem. On a short screen
// that leaves the body a strip: there the step starts right under the stepper's header (126 px tall)
// and fills the height, its body scrolling between that and the buttons.
const liftedFrame = {
  top: '230px',
  height: 'calc(100dvh - 230px)',
  _shortScreen: { top: '130px', height: 'calc(100dvh - 130px)' },
} as const;
const shortStep = { _shortScreen: { minH: 'auto', h: 'full', maxH: 'none' } } as const;
const liftedHeader = {
  position: 'absolute',
  left: '-0.75rem',
  top: '-14.65rem',
  _shortScreen: { top: 'calc(-130px - 0.275rem)' },
} as const;
const shortStepBody = { _shortScreen: { maxH: 'none', h: 'auto', flex: '1', minH: '0', gap: '6' } } as const;
// The tall terminal's spacing between a dialog's pieces would push its message under the footer.
const shortBody = { _shortScreen: { gap: '6' } } as const;

export function DialogFrame({
  hideHeader,
  portalled = true,
  portalRef,
  backdrop = true,
  contentRef,
  children,
}: DialogFrameProps) {
  return (
    <Portal disabled={!portalled} container={portalRef}>
      {backdrop && <Dialog.Backdrop />}
      <Dialog.Positioner zIndex={1000} css={hideHeader ? liftedFrame : undefined}>
        <Dialog.Content
          ref={contentRef}
          minH="100dvh"
          gap="5"
          boxShadow="none"
          overflow={hideHeader ? 'visible' : 'hidden'}
          zIndex={1000}
          css={hideHeader ? shortStep : undefined}
        >
          {children}
        </Dialog.Content>
      </Dialog.Positioner>
    </Portal>
  );
}

export interface DialogHeaderProps {
  noBackIcon?: boolean;
  noCloseIcon?: boolean;
  hideHeader?: boolean;
  disabledBackButton?: boolean;
  onBack?: () => void;
}

/** The header's icons; the close icon is the toolkit's trigger, which reports through the root's onOpenChange. */
export function DialogHeader({ noBackIcon, noCloseIcon, hideHeader, disabledBackButton, onBack }: DialogHeaderProps) {
  if (noCloseIcon && noBackIcon && !onBack) return null;
  return (
    <Dialog.Header mx="4" css={hideHeader ? liftedHeader : undefined}>
      {!noBackIcon && onBack && <BackIconButton disabled={disabledBackButton} onClick={() => onBack()} />}
      {!noCloseIcon && (
        // Set here, not left to the trigger's look: the button's own look would take it back into the row.
        <Dialog.CloseTrigger asChild position="absolute" top="1.25rem" insetEnd="1.25rem">
          <CloseIconButton />
        </Dialog.CloseTrigger>
      )}
    </Dialog.Header>
  );
}

export interface DialogBodyProps {
  children?: ReactNode;
  hideHeader?: boolean;
  withLogo?: boolean;
  contentProps?: HTMLStyledProps<'div'>;
}

export function DialogBody({ children, hideHeader, withLogo, contentProps }: DialogBodyProps) {
  return (
    <>
      {withLogo && (
        <Box position="absolute" left="40%" top="12">
          {/* Held to the height above the body's start, so the logo never runs into the body. */}
          <Logo htmlWidth={200} w="auto" maxW="200px" maxH="32" />
        </Box>
      )}
      <Dialog.Body
        w="full"
        h="full"
        px="0"
        pb="5"
        mt={withLogo ? '44' : undefined}
        display="flex"
        flexDirection="column"
        gap="16"
        alignItems="center"
        justifyContent="flex-start"
        overflowY="auto"
        maxH={hideHeader ? 'calc(100dvh - 30rem)' : undefined}
        css={hideHeader ? shortStepBody : shortBody}
        {...contentProps}
      >
        {children}
      </Dialog.Body>
    </>
  );
}

/** The look of a dialog's footer buttons, for a footer of the dialog's own. */
export const dialogButtonLook: ButtonProps = {
  fontSize: { lg: '3xl', xl: 'xl' },
  py: { lg: '12', xl: '8' },
  tabIndex: -1,
};

export interface DialogButtonBarProps extends DialogFooterOptions {
  children?: ReactNode;
}

export function DialogButtonBar({
  noCloseButton,
  noConfirmButton,
  onConfirm,
  onClose,
  disabledBackButton,
  disabledConfirmButton,
  closeButtonLabel,
  confirmButtonLabel,
  colorPallete,
  children,
}: DialogButtonBarProps) {
  const [footerLabel, setFooterLabel] = useState<ReactNode>(null);
  const [customFooter, setCustomFooter] = useState<ReactNode>(null);
  const registerFooterLabel = useCallback((content: ReactNode) => setFooterLabel(content), []);
  const registerCustomFooter = useCallback((content: ReactNode) => setCustomFooter(content), []);

  if (noCloseButton && noConfirmButton) return null;

  const registrations = Children.toArray(children).map(
    (child) =>
      cloneIfType<FooterRegistrationProps>(child, DialogFooterLabel, { register: registerFooterLabel }) ??
      cloneIfType<FooterRegistrationProps>(child, DialogFooter, { register: registerCustomFooter }),
  );

  return (
    <Dialog.Footer p="0" bg="white" zIndex={9}>
      {registrations}
      <FooterButtons>
        <Flex direction="column" gap="7" w="full">
          {isShown(footerLabel) && (
            // In a row of its own above the buttons: pulled up, it lay over the end of the body.
            <Box pt="4" fontSize="2xl">
              {footerLabel}
            </Box>
          )}
          <Flex align="center" justify="space-between" gap="10" w="full">
            {isShown(customFooter) ? (
              customFooter
            ) : (
              <>
                {!noCloseButton && (
                  <SecondaryButton {...dialogButtonLook} disabled={disabledBackButton} onClick={() => onClose?.()}>
                    {dialogText(closeButtonLabel, 'action', 'leave')}
                  </SecondaryButton>
                )}
                {!noConfirmButton && onConfirm && (
                  <PrimaryButton
                    {...dialogButtonLook}
                    type="submit"
                    colorPalette={colorPallete}
                    disabled={disabledConfirmButton}
                    onClick={() => onConfirm()}
                  >
                    {dialogText(confirmButtonLabel, 'action', 'OK')}
                  </PrimaryButton>
                )}
              </>
            )}
          </Flex>
        </Flex>
      </FooterButtons>
    </Dialog.Footer>
  );
}

export function AppDialog({
  open = false,
  hideHeader,
  animation = true,
  contentProps,
  withLogo,
  noBackIcon,
  noCloseIcon,
  onBack,
  disabledBackButton,
  onClose,
  noCloseButton,
  noConfirmButton,
  onConfirm,
  disabledConfirmButton,
  closeButtonLabel,
  confirmButtonLabel,
  colorPallete,
  children,
  ...toolkitProps
}: AppDialogProps) {
  const content = useRef<HTMLDivElement>(null);
  useEffect(() => {
    if (open) window.scrollTo(0, 0);
  }, [open]);
  // The toolkit's machine comes with the first opening: a screen draws its closed dialogs for nothing.
  // One opened after the screen came starts closed and opens at once after, as one there all along:
  // a dialog closing in that same moment is then no layer under it, whose closing would close it too.
  const [mounted, setMounted] = useState(open);
  useLayoutEffect(() => {
    if (open) setMounted(true);
  }, [open]);

  // Shown exactly while the owner says so. Escape (or a press outside, where a screen allows it) counts
  // as the header's own icon: the back icon's handler, else the close icon's; with neither, the dialog
  // stays until one of its buttons is pressed. An embedded step is no dialog to dismiss.
  const dismiss = hideHeader
    ? undefined
    : !noBackIcon && onBack && !disabledBackButton
      ? onBack
      : !noCloseIcon
        ? onClose
        : undefined;

  if (!mounted && !open) return null;
  return (
    <Dialog.Root
      size="full"
      scrollBehavior="inside"
      closeOnInteractOutside={false}
      trapFocus={false}
      modal={!hideHeader}
      motionPreset={animation ? 'scale' : 'none'}
      initialFocusEl={() => initialFocusOf(content.current)}
      {...toolkitProps}
      open={open && mounted}
      onOpenChange={(details) => {
        if (!details.open) dismiss?.();
        toolkitProps.onOpenChange?.(details);
      }}
    >
      <DialogFrame hideHeader={hideHeader} backdrop={false} contentRef={content}>
        <DialogHeader
          noBackIcon={noBackIcon}
          noCloseIcon={noCloseIcon}
          hideHeader={hideHeader}
          disabledBackButton={disabledBackButton}
          onBack={onBack}
        />
        <DialogBody hideHeader={hideHeader} withLogo={withLogo} contentProps={contentProps}>
          {children}
        </DialogBody>
        <DialogButtonBar
          noCloseButton={noCloseButton}
          noConfirmButton={noConfirmButton}
          onConfirm={onConfirm}
          onClose={onClose}
          disabledBackButton={disabledBackButton}
          disabledConfirmButton={disabledConfirmButton}
          closeButtonLabel={closeButtonLabel}
          confirmButtonLabel={confirmButtonLabel}
          colorPallete={colorPallete}
        >
          {children}
        </DialogButtonBar>
      </DialogFrame>
    </Dialog.Root>
  );
}
