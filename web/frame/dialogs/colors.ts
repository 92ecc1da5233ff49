const avatarPalettes = ['red', 'blue', 'green', 'yellow', 'purple', 'orange'] as const;

export function colorFromText(text: string): (typeof avatarPalettes)[number] | undefined {
  if (!text) return undefined;
  return avatarPalettes[text.charCodeAt(0) % avatarPalettes.length];
}

export function toggleVariant<V>(value: V, selected: V): 'solid' | 'outline' {
  return value === selected ? 'solid' : 'outline';
}
