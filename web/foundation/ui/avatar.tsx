import { Avatar as ArkAvatar } from '@ark-ui/react/avatar';
import { forwardRef, type ComponentProps } from 'react';
import { RiUserLine } from 'react-icons/ri';
import { createStyleContext } from 'styled-system/jsx';
import { avatar } from 'styled-system/recipes';

const { withProvider, withContext } = /* @__PURE__ */ createStyleContext(avatar);

const FallbackBase = /* @__PURE__ */ withContext(ArkAvatar.Fallback, 'fallback');

/** A name's first and last initials ("Ana Maria Souza" → "AS"). */
export function initialsOf(name: string) {
  const names = name.trim().split(' ');
  const first = names[0] ?? '';
  const last = names.length > 1 ? names[names.length - 1] : '';
  return first && last ? `${first.charAt(0)}${last.charAt(0)}` : first.charAt(0);
}

type FallbackProps = ComponentProps<typeof FallbackBase> & { name?: string };

/** What shows until the photo loads, or without one: the given content, the name's initials, or a person. */
const Fallback = forwardRef<HTMLSpanElement, FallbackProps>(function AvatarFallback({ name, children, ...props }, ref) {
  const shown = children || props.asChild ? children : name ? initialsOf(name) : <RiUserLine size="1.2em" />;
  return (
    <FallbackBase ref={ref} {...props}>
      {shown}
    </FallbackBase>
  );
});

export const Avatar = {
  Root: /* @__PURE__ */ withProvider(ArkAvatar.Root, 'root'),
  Image: /* @__PURE__ */ withContext(ArkAvatar.Image, 'image', {
    defaultProps: { draggable: false, referrerPolicy: 'no-referrer' },
  }),
  Fallback,
};
