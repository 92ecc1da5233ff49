/**
 * The style sheet's variable of a colour token (`gray.500` → `var(--colors-gray-500)`): a colour chosen
 * at run time reaches an extracted style through a CSS variable.
 */
export function colorVariable(token: string): string {
  return `var(--colors-${token.replaceAll('.', '-')})`;
}
