import { Box } from '@web/foundation/ui';
import { lazy, Suspense, useEffect, useRef, useState } from 'react';
import { keyboardKeyLabels, keyboardLayouts, KeyboardLayout, layoutAfterKey } from './layouts';

export interface OnScreenKeyboardProps {
  open: boolean;
  fieldName?: string;
  layout?: KeyboardLayout;
  value?: string;
  onChange: (text: string) => void;
  onClose: () => void;
  onEnter: () => void;
  onKeyPress?: (key: string) => void;
}

// Most screens are done before anyone types, so the sign-in path does not carry the keyboard.
const Keyboard = lazy(() => import('./SimpleKeyboard'));

interface KeyboardInstance {
  setInput(text: string, inputName?: string): void;
  clearInput(inputName?: string): void;
}

export function OnScreenKeyboard({
  open,
  fieldName,
  layout = KeyboardLayout.DEFAULT,
  value,
  onChange,
  onClose,
  onEnter,
  onKeyPress,
}: OnScreenKeyboardProps) {
  const keyboard = useRef<KeyboardInstance | null>(null);
  const [shownLayout, setShownLayout] = useState<KeyboardLayout>(layout);
  const [wanted, setWanted] = useState(open);
  const [ready, setReady] = useState(false);
  if (open && !wanted) setWanted(true);

  useEffect(() => setShownLayout(layout), [layout, fieldName]);

  const valueRef = useRef(value);
  useEffect(() => {
    valueRef.current = value;
  }, [value]);

  // The keyboard's text follows the field, so a transform shapes what the next key extends.
  useEffect(() => {
    keyboard.current?.setInput(value ?? '', fieldName);
  }, [value, fieldName]);

  // "{clear}" empties only the keyboard's own text; the field keeps its value until the next key.
  const lastKey = useRef('');
  const handleKeyPress = (key: string) => {
    lastKey.current = key;
    if (key !== '{close}') onKeyPress?.(key);
    const next = layoutAfterKey(key);
    if (next) return setShownLayout(next);
    if (key === '{close}') return onClose();
    if (key === '{ent}') return onEnter();
    if (key === '{clear}') keyboard.current?.clearInput(fieldName);
  };

  return (
    <Box
      // "open" only once the keys are there to press.
      data-keyboard={open && ready ? 'open' : 'closed'}
      position="fixed"
      left="0"
      right="0"
      bottom="0"
      zIndex={50}
      transform={open ? 'translateY(0)' : 'translateY(18rem)'}
      transition="transform 0.5s"
      visibility={open ? 'visible' : 'hidden'}
    >
      {wanted && (
        <Suspense fallback={null}>
          <Keyboard
            keyboardRef={(instance: KeyboardInstance) => {
              keyboard.current = instance;
              instance.setInput(valueRef.current ?? '', fieldName);
              setReady(true);
            }}
            inputName={fieldName}
            layout={keyboardLayouts}
            layoutName={shownLayout}
            display={keyboardKeyLabels}
            onChange={(text: string) => {
              if (lastKey.current !== '{clear}') onChange(text);
            }}
            onKeyPress={handleKeyPress}
          />
        </Suspense>
      )}
    </Box>
  );
}
