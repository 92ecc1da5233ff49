import { Box } from '@web/foundation/ui';
import { useRef, type ReactNode } from 'react';
import { AppDialog, ErrorDialog, type AppDialogProps } from '@web/frame';

/** A step drawn as a full-screen dialog under the stepper's header, with its own footer. */
export function StepDialog({ children, ...props }: AppDialogProps & { children?: ReactNode }) {
  // The focus starts on an empty spot: on a button, the scanner's closing Enter would press it.
  const focusSink = useRef<HTMLDivElement>(null);
  return (
    <AppDialog
      open
      hideHeader
      noCloseIcon
      noBackIcon
      animation={false}
      initialFocusEl={() => focusSink.current}
      {...props}
    >
      <Box ref={focusSink} tabIndex={-1} position="absolute" outline="none" aria-hidden />
      {children}
    </AppDialog>
  );
}

/**
 * Said on screen as well as in the console: a final confirmation the server refused leaves the step
 * as it was, and the operator confirms again once the dialog is closed.
 */
export function NotSavedDialog({ open, onClose }: { open: boolean; onClose: () => void }) {
  return (
    <ErrorDialog
      open={open}
      noCloseButton
      data-not-saved
      title="error:title"
      message="error:tryAgain"
      confirmButtonLabel="back"
      onConfirm={onClose}
      onClose={onClose}
    />
  );
}
