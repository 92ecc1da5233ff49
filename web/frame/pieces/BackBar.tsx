import { useNavigation } from '@web/foundation';
import { Heading } from '@web/foundation/ui/typography';
import type { ReactNode } from 'react';
import { Box, Grid, type GridProps } from 'styled-system/jsx';
import { BackIconButton } from '../dialogs/buttons';

export interface BackBarProps extends Omit<GridProps, 'title'> {
  title?: ReactNode;
  goHome?: boolean;
  onBack?: () => void;
  children?: ReactNode;
}

export function BackBar({ title, goHome, onBack, children, ...props }: BackBarProps) {
  const { goBack, goToHome } = useNavigation();
  const back = () => {
    if (onBack) onBack();
    else if (goHome) goToHome();
    else goBack();
  };
  return (
    <Grid gap="0" gridTemplateColumns="auto 1fr auto" alignItems="center" mb="2rem" {...props}>
      <BackIconButton aria-label="Voltar" onClick={back} />
      <Heading as="h2" textAlign="center" fontSize="5xl">
        {title}
      </Heading>
      {children ?? <Box boxSize="2.5rem" />}
    </Grid>
  );
}
