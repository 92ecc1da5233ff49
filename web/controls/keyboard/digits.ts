import type { FormEvent, KeyboardEvent } from 'react';

const refusedInNumbers = new Set(['e', 'E', '+', '-', ',']);

/** Key-down handler of number inputs: keeps the letters a number input would take out. */
export function blockNonNumericKeys(event: KeyboardEvent<HTMLInputElement>): void {
  if (event.key.length > 1 || event.ctrlKey || event.metaKey) return;
  if (refusedInNumbers.has(event.key)) event.preventDefault();
}

/** Input handler of text inputs that take only digits. */
export function digitsOnly(event: FormEvent<HTMLInputElement>): void {
  const input = event.currentTarget;
  const digits = input.value.replace(/[^0-9]/g, '');
  if (digits !== input.value) input.value = digits;
}
