import { forwardRef } from 'react';
import { css } from 'styled-system/css';
import { Button, type ButtonProps } from './button';

export type IconButtonProps = Omit<ButtonProps, 'aria-label'> & {
  /** An icon says nothing to a screen reader: the button's name is required. */
  'aria-label': string;
};

/** What makes a plain `<button>` with the button recipe's classes an icon button, as below. */
export const iconButtonClass = css({ px: '0', py: '0', _icon: { fontSize: '1.2em' } });

/** A button drawn square around its icon: no padding, its size's height as its least width. */
export const IconButton = forwardRef<HTMLButtonElement, IconButtonProps>(function IconButton(props, ref) {
  return <Button ref={ref} px="0" py="0" _icon={{ fontSize: '1.2em' }} {...props} />;
});
