import { useEffect, type ReactNode } from 'react';

export type FooterRegistration = (content: ReactNode) => void;

export interface FooterRegistrationProps {
  children?: ReactNode;
  /** Given by the dialog's footer; absent where the element is drawn as part of the body. */
  register?: FooterRegistration;
}

function useRegistration({ children, register }: FooterRegistrationProps) {
  useEffect(() => {
    register?.(children);
    // Withdrawing on unmount is deliberately left out: the last registered content stays.
  }, [children, register]);
}

/** Puts its children above the surrounding dialog's footer buttons. Draws nothing itself. */
export function DialogFooterLabel(props: FooterRegistrationProps) {
  useRegistration(props);
  return null;
}

/** Puts its children in place of the surrounding dialog's footer buttons. Draws nothing itself. */
export function DialogFooter(props: FooterRegistrationProps) {
  useRegistration(props);
  return null;
}
