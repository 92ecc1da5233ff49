import { Image, type ImageProps } from '@chakra-ui/react';

export interface PrintLogoProps extends ImageProps {
  variant?: string;
}

export function PrintLogo({ variant = 'vertical', ...pictureProps }: PrintLogoProps) {
  return <Image src={`/img/logo-print-${variant}.png`} alt="Logo" {...pictureProps} />;
}
