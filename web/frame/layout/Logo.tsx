import { Image, type ImageProps } from '@chakra-ui/react';
import { useSessionContext } from '@web/foundation';
import { Link } from 'react-router';

export interface LogoProps extends ImageProps {
  variant?: string;
}

export function Logo({ variant = 'vertical', ...pictureProps }: LogoProps) {
  const { authUser } = useSessionContext();
  return (
    <Link to={authUser ? '/home' : '/login'}>
      <Image src={`/img/logo-${variant}.png`} alt="Logo" {...pictureProps} />
    </Link>
  );
}
