import type { CSSProperties } from 'react';
import { imageUrl } from '@web/foundation';
import { Avatar } from '@web/foundation/ui';
import { token, type Token } from 'styled-system/tokens';
import type { SystemStyleObject } from 'styled-system/types';

export function initialsOf(name: string | null | undefined): string {
  const words = (name ?? '').trim().split(/\s+/).filter(Boolean);
  if (words.length === 0) return '';
  const letters = words.length === 1 ? words[0][0] : `${words[0][0]}${words[words.length - 1][0]}`;
  return letters.toUpperCase();
}

export interface UserAvatarProps {
  name?: string | null;
  photo?: string | null;
  boxSize: string;
  initialsSize: string;
  photoHeight?: string;
  css?: SystemStyleObject;
}

// The sizes come from the caller, so they reach the avatar's own variables rather than new classes.
const fontSize = (size: string) => token(`fontSizes.${size}` as Token, size);

export function UserAvatar({ name, photo, boxSize, initialsSize, photoHeight, css }: UserAvatarProps) {
  const initials = initialsOf(name);
  const source = photo ? imageUrl(photo) : '';
  const sizes = {
    '--avatar-size': boxSize,
    '--avatar-font-size': fontSize(initialsSize),
    '--avatar-photo-h': photoHeight,
  } as CSSProperties;
  return (
    <Avatar.Root colorPalette="purple" style={sizes} css={css}>
      {/* Without initials the fallback draws a generic person picture. */}
      <Avatar.Fallback>{initials || undefined}</Avatar.Fallback>
      {source && <Avatar.Image src={source} alt={name ?? ''} h={photoHeight ? 'var(--avatar-photo-h)' : undefined} />}
    </Avatar.Root>
  );
}
