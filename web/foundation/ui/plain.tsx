import { Field as ArkField } from '@ark-ui/react/field';
import { forwardRef, type ComponentProps } from 'react';
import { styled } from 'styled-system/jsx';
import { badge, image, separator, textarea } from 'styled-system/recipes';

export const Badge = /* @__PURE__ */ styled('span', badge);

export const Textarea = /* @__PURE__ */ styled(ArkField.Textarea, textarea);

export const Image = /* @__PURE__ */ styled('img', image);

const SeparatorBase = /* @__PURE__ */ styled('span', separator);

/** A rule between pieces; told apart from decoration for screen readers by its role. */
type SeparatorProps = Omit<ComponentProps<typeof SeparatorBase>, 'orientation'> & {
  orientation?: 'horizontal' | 'vertical';
};

export const Separator = forwardRef<HTMLSpanElement, SeparatorProps>(function Separator(
  { orientation = 'horizontal', ...props },
  ref,
) {
  return (
    <SeparatorBase ref={ref} role="separator" aria-orientation={orientation} orientation={orientation} {...props} />
  );
});
