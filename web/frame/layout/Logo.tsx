import { useSessionContext } from '@web/foundation';
import type { ComponentProps } from 'react';
import { Link } from 'react-router';
import { styled } from 'styled-system/jsx';

export interface LogoProps extends ComponentProps<typeof styled.img> {
  variant?: string;
}

export function Logo({ variant = 'vertical', ...pictureProps }: LogoProps) {
  const { authUser } = useSessionContext();
  return (
    <Link to={authUser ? '/home' : '/login'}>
      <styled.img src={`/img/logo-${variant}.png`} alt="Logo" objectFit="cover" {...pictureProps} />
    </Link>
  );
}
