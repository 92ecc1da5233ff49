import { Button, Spinner } from '@web/foundation/ui';

/** A button and a spinner with no style of their own: what the theme alone gives them. */
export function ThemeScreen() {
  return (
    <>
      <Button>Salvar</Button>
      <Spinner data-testid="spinner" />
    </>
  );
}
