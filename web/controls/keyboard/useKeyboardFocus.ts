import { useCallback, useState } from 'react';
import { KeyboardLayout } from './layouts';

export type ValueTransform = (text: string) => string;

export interface KeyboardState {
  open: boolean;
  fieldName?: string;
  layout: KeyboardLayout;
  transform?: ValueTransform;
}

const ROOM_CLASS = 'pb-72';

export function useKeyboardFocus() {
  const [state, setState] = useState<KeyboardState>({ open: false, layout: KeyboardLayout.DEFAULT });

  const focusField = useCallback(
    (fieldName: string, layout: KeyboardLayout = KeyboardLayout.DEFAULT, transform?: ValueTransform) => {
      setState({ open: true, fieldName, layout, transform });
      document.getElementById('root')?.classList.add(ROOM_CLASS);
      document.getElementsByName(fieldName)[0]?.scrollIntoView?.({ behavior: 'smooth', block: 'center' });
    },
    [],
  );

  const closeKeyboard = useCallback(() => {
    setState((current) => ({ open: false, layout: current.layout }));
    document.getElementById('root')?.classList.remove(ROOM_CLASS);
  }, []);

  return { ...state, focusField, closeKeyboard };
}
