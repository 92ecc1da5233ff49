import type { ComponentProps } from 'react';
import { styled } from 'styled-system/jsx';

export interface PrintLogoProps extends ComponentProps<typeof styled.img> {
  variant?: string;
}

export function PrintLogo({ variant = 'vertical', ...pictureProps }: PrintLogoProps) {
  return <styled.img src={`/img/logo-print-${variant}.png`} alt="Logo" objectFit="cover" {...pictureProps} />;
}
