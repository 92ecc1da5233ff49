// Colours that reach the page as data (a flow's section, a surgery type from the server) are either a
// colour of the theme or a colour of CSS; a style takes them through a variable.

/** A colour as CSS: one of the theme (`blue.500`) becomes its variable, any other (`#2b6cb0`) stays as it is. */
export function cssColor(color: string): string {
  return /^[a-z]+\.\d+$/.test(color) ? `var(--colors-${color.replace('.', '-')})` : color;
}
