import { ark } from '@ark-ui/react/factory';
import type { ComponentProps } from 'react';
import { styled } from 'styled-system/jsx';
import { heading, icon } from 'styled-system/recipes';

export const Heading = styled('h2', heading);

export const Text = styled('p');

const IconBase = styled(ark.svg, icon);

/** Sizes and colours the one icon element it wraps (react-icons draw an svg of their own). */
export function Icon(props: ComponentProps<typeof IconBase>) {
  return <IconBase asChild focusable={false} aria-hidden="true" {...props} />;
}
