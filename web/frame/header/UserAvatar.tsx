import { Avatar, type AvatarRootProps } from '@chakra-ui/react';
import { imageUrl } from '@web/foundation';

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
  css?: AvatarRootProps['css'];
}

export function UserAvatar({ name, photo, boxSize, initialsSize, photoHeight, css }: UserAvatarProps) {
  const initials = initialsOf(name);
  const source = photo ? imageUrl(photo) : '';
  return (
    <Avatar.Root colorPalette="purple" boxSize={boxSize} flexShrink={0} css={css}>
      {/* Without initials the fallback draws the toolkit's generic person picture. */}
      <Avatar.Fallback fontSize={initialsSize}>{initials || undefined}</Avatar.Fallback>
      {source && <Avatar.Image src={source} alt={name ?? ''} h={photoHeight} />}
    </Avatar.Root>
  );
}
