import { useSessionContext } from '@web/foundation';
import { Button, type ButtonProps } from '@web/foundation/ui/button';
import { Icon, Text } from '@web/foundation/ui/typography';
import type { ComponentType, ReactNode } from 'react';
import { useNavigate } from 'react-router';
import { Flex } from 'styled-system/jsx';
import { isMenuAllowed } from '../sidebar/isMenuAllowed';

// In the 800 × 600 window two cards and the footer must share the first view.
const windowCard = { '@media screen and (max-height: 720px)': { h: '140px', gap: '6' } };
const windowIcon = { '@media screen and (max-height: 720px)': { boxSize: '4.5rem' } };
const windowLabel = { '@media screen and (max-height: 720px)': { fontSize: '4xl' } };

export interface SelectViewCardProps extends Omit<ButtonProps, 'onClick'> {
  icon?: ComponentType;
  label: ReactNode;
  description?: ReactNode;
  url?: string;
  checkPermission?: boolean;
  onClick?: () => void;
  hidden?: boolean;
}

export function SelectViewCard({
  icon: CardIcon,
  label,
  description,
  url,
  checkPermission,
  onClick,
  hidden,
  ...buttonProps
}: SelectViewCardProps) {
  const { currentProfile } = useSessionContext();
  const navigate = useNavigate();
  if (hidden) return null;
  if (!url && !onClick) return null;
  if (checkPermission && !isMenuAllowed({ path: url, modules: currentProfile?.modules })) return null;

  const press = () => {
    if (url) navigate(url);
    onClick?.();
  };

  return (
    <Button
      w="80vw"
      h="200px"
      borderRadius="2xl"
      justifyContent="flex-start"
      gap="8"
      color="white"
      css={windowCard}
      onClick={press}
      {...buttonProps}
    >
      {CardIcon && (
        <Icon boxSize="6rem" flexShrink={0} css={windowIcon}>
          <CardIcon />
        </Icon>
      )}
      <Flex direction="column" align="flex-start" textAlign="left" whiteSpace="normal">
        <Text fontSize="5xl" fontWeight="600" lineHeight="1.2" css={windowLabel}>
          {label}
        </Text>
        {description !== undefined && (
          <Text fontSize="lg" fontWeight="400" lineHeight="1.5" textAlign="left">
            {description}
          </Text>
        )}
      </Flex>
    </Button>
  );
}
