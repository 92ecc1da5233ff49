import { Box, Flex, Heading, Icon, Image, type BoxProps, type FlexProps } from '@chakra-ui/react';
import type { ComponentType, ReactNode } from 'react';

export type HeadingVariant = 'primary' | 'red' | 'green' | 'indigo' | 'softIndigo';

interface HeadingLook {
  titleColor: string;
  titleWeight: 'normal' | 'bold';
  iconColor: string;
  iconStroke?: number;
  iconMarginTop?: number;
}

export const headingVariants: Record<HeadingVariant, HeadingLook> = {
  primary: { titleColor: 'gray.900', titleWeight: 'normal', iconColor: 'primary.500', iconMarginTop: 0 },
  red: { titleColor: 'red.500', titleWeight: 'normal', iconColor: 'red.500', iconStroke: 1 },
  green: { titleColor: 'green.500', titleWeight: 'normal', iconColor: 'green.500', iconStroke: 1 },
  indigo: { titleColor: 'primary.500', titleWeight: 'bold', iconColor: 'primary.500' },
  softIndigo: { titleColor: 'primary.500', titleWeight: 'normal', iconColor: 'primary.500', iconStroke: 1 },
};

export function PageTitle({ children, ...props }: BoxProps) {
  return (
    <Box
      w="full"
      color="gray.400"
      fontSize={{ base: '5xl', xl: '3xl' }}
      fontWeight="200"
      lineHeight="1.15"
      textAlign="center"
      {...props}
    >
      {children}
    </Box>
  );
}

export interface PageHeadingProps extends Omit<FlexProps, 'title'> {
  icon?: ComponentType<{ strokeWidth?: number }>;
  image?: string;
  title?: ReactNode;
  variant?: HeadingVariant;
  children?: ReactNode;
}

export function PageHeading({
  icon: IconPicture,
  image,
  title,
  variant = 'primary',
  children,
  ...props
}: PageHeadingProps) {
  const look = headingVariants[variant] ?? headingVariants.primary;
  return (
    <Flex direction="column" align="center" gap={{ base: '10', xl: '5' }} px="16" outline="none" {...props}>
      {IconPicture && (
        <Icon boxSize="32" color={look.iconColor} mt={look.iconMarginTop}>
          <IconPicture strokeWidth={look.iconStroke} />
        </Icon>
      )}
      {image && <Image src={`/img/${image}`} width="300px" alt="" />}
      <Heading
        as="h1"
        fontSize={{ base: '6xl', xl: '4xl' }}
        lineHeight="1"
        textAlign="center"
        color={look.titleColor}
        fontWeight={look.titleWeight}
      >
        {title}
      </Heading>
      <PageTitle>{children}</PageTitle>
    </Flex>
  );
}
