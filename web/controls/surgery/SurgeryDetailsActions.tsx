// The footer buttons of a surgery's details dialog, to be put in its `DialogFooter`: cancelling the
// surgery is the destructive action, red and apart from leaving, which only closes the dialog.
import type { ComponentProps } from 'react';
import { T } from '@web/foundation';
import { PrimaryButton, SecondaryButton } from '@web/frame';

// Three buttons share the footer: a long label wraps onto lines of its own height.
const look: ComponentProps<typeof PrimaryButton> = {
  fontSize: { lg: '3xl', xl: 'xl' },
  py: { lg: '12', xl: '8' },
  lineHeight: '1.2',
};

export interface SurgeryDetailsActionsProps {
  /** Offered only where the surgery may still be cancelled. */
  onCancelSurgery?: () => void;
  onLeave: () => void;
  /** The step the dialog leads on to. */
  action?: { label: string; onClick: () => void };
}

export function SurgeryDetailsActions({ onCancelSurgery, onLeave, action }: SurgeryDetailsActionsProps) {
  return (
    <>
      {onCancelSurgery && (
        <PrimaryButton {...look} colorPalette="red" onClick={onCancelSurgery} data-cancel-surgery>
          {T('action:cancel', { label: '' }).trim()}
        </PrimaryButton>
      )}
      <SecondaryButton {...look} onClick={onLeave} data-leave-details>
        {T('action:leave')}
      </SecondaryButton>
      {action && (
        <PrimaryButton {...look} onClick={action.onClick}>
          {action.label}
        </PrimaryButton>
      )}
    </>
  );
}
