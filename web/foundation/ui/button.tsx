import { ark } from '@ark-ui/react/factory';
import { forwardRef, type ComponentProps } from 'react';
import { styled } from 'styled-system/jsx';
import { button } from 'styled-system/recipes';
import { Spinner } from './spinner';

const ButtonBase = styled(ark.button, button);

export type ButtonProps = ComponentProps<typeof ButtonBase> & {
  /** Sending: a spinner in place of the label, which keeps the button's size, and no second press. */
  loading?: boolean;
};

export const Button = forwardRef<HTMLButtonElement, ButtonProps>(function Button(
  { loading, disabled, children, ...props },
  ref,
) {
  return (
    <ButtonBase
      type="button"
      ref={ref}
      {...props}
      data-loading={loading ? '' : undefined}
      disabled={loading || disabled}
    >
      {loading && !props.asChild ? (
        <styled.span display="contents">
          <styled.div
            position="absolute"
            top="50%"
            left="50%"
            translate="-50% -50%"
            display="inline-flex"
            alignItems="center"
            justifyContent="center"
          >
            <Spinner size="inherit" borderWidth="0.125em" color="inherit" />
          </styled.div>
          <styled.span visibility="hidden" display="contents">
            {children}
          </styled.span>
        </styled.span>
      ) : (
        children
      )}
    </ButtonBase>
  );
});
