export const KeyboardLayout = {
  DEFAULT: 'default',
  UPPERCASE: 'uppercase',
  NUMCHARS: 'numchars',
  CHARS: 'chars',
  NUMBERS: 'numbers',
} as const;
export type KeyboardLayout = (typeof KeyboardLayout)[keyof typeof KeyboardLayout];

const bottomRows = ['{close} {ent} {clear}'];

export const keyboardLayouts: Record<KeyboardLayout, string[]> = {
  default: [
    'q w e r t y u i o p',
    'a s d f g h j k l ç',
    '{uppercase} z x c v b n m {backspace}',
    '{numchars} {space} . ,',
    ...bottomRows,
  ],
  uppercase: [
    'Q W E R T Y U I O P',
    'A S D F G H J K L Ç',
    '{lowercase} Z X C V B N M {backspace}',
    '{numchars} {space} . ,',
    ...bottomRows,
  ],
  numchars: [
    '0 1 2 3 4 5 6 7 8 9',
    '- / : ; ( ) $ &',
    `{chars} @ .com ? ! " ' {backspace}`,
    '{abc} {space} . ,',
    ...bottomRows,
  ],
  chars: [
    '[ ] { } # % ^ * + =',
    '_ | ~ < > € £ ¥ •',
    `{numchars} @ .com ? ! " ' {backspace}`,
    '{abc} {space} . ,',
    ...bottomRows,
  ],
  numbers: ['1 2 3', '4 5 6', '7 8 9', '{close} 0 {backspace}', '{ent}'],
};

const icon = (width: number, path: string) =>
  `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="24" viewBox="0 0 ${width} 24" fill="none" stroke="currentColor" stroke-width="2">${path}</svg>`;

// Fixed words in every interface language.
export const keyboardKeyLabels: Record<string, string> = {
  '{abc}': 'ABC',
  '{numchars}': '123',
  '{chars}': '#+=',
  '{close}': 'Fechar',
  '{ent}': 'Enter',
  '{clear}': 'Limpar',
  '{space}': icon(700, '<path d="M4 8v8h692V8"/>'),
  '{backspace}': icon(32, '<path d="M10 5h18v14H10l-7-7z"/><path d="M15 9l6 6M21 9l-6 6"/>'),
  '{uppercase}': icon(24, '<path d="M12 4l8 9h-5v7H9v-7H4z" fill="black"/>'),
  '{lowercase}': icon(24, '<path d="M12 20l8-9h-5V4H9v7H4z" fill="black"/>'),
};

/** The layout that a function key switches to, or none for keys that type. */
export function layoutAfterKey(key: string): KeyboardLayout | undefined {
  switch (key) {
    case '{uppercase}':
      return KeyboardLayout.UPPERCASE;
    case '{numchars}':
      return KeyboardLayout.NUMCHARS;
    case '{chars}':
      return KeyboardLayout.CHARS;
    case '{abc}':
    case '{lowercase}':
      return KeyboardLayout.DEFAULT;
    default:
      return undefined;
  }
}
