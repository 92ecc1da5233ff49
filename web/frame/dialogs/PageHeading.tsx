import { Box, Flex, Heading, Icon, Image, type BoxProps, type FlexProps } from '@chakra-ui/react';
import { shortScreen } from '@web/foundation';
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

// On a screen under the tall terminal's height (800 × 600, 1280 × 800) the message and what to do
// with it must share the first view with the icon and the title.
// Under 720 px the icon gives its room to what it announces.
const windowHeight = '@media screen and (max-height: 720px)';
const short = {
  heading: { [shortScreen]: { gap: '3', px: '6' } },
  icon: { [shortScreen]: { boxSize: '20' }, [windowHeight]: { display: 'none' } },
  image: { [shortScreen]: { width: '220px' }, [windowHeight]: { width: '150px' } },
  title: { [shortScreen]: { fontSize: '4xl' }, [windowHeight]: { fontSize: '3xl' } },
  text: { [shortScreen]: { fontSize: '2xl' }, [windowHeight]: { fontSize: 'xl' } },
};
// A heading over a list: on a short screen the list's entries need the room more than the icon.
const overList = {
  heading: { [shortScreen]: { gap: '2', px: '6' } },
  icon: { [shortScreen]: { display: 'none' } },
  image: { [shortScreen]: { display: 'none' } },
  title: { [shortScreen]: { fontSize: '3xl' } },
  text: { [shortScreen]: { fontSize: 'xl' } },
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
      css={short.text}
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
  /** Heads a list: on a short screen it drops its icon and tightens. */
  overList?: boolean;
  children?: ReactNode;
}

export function PageHeading({
  icon: IconPicture,
  image,
  title,
  variant = 'primary',
  overList: listHeading,
  children,
  ...props
}: PageHeadingProps) {
  const look = headingVariants[variant] ?? headingVariants.primary;
  const tight = listHeading ? overList : short;
  return (
    <Flex
      direction="column"
      align="center"
      gap={{ base: '10', xl: '5' }}
      px="16"
      outline="none"
      data-page-heading
      css={tight.heading}
      {...props}
    >
      {IconPicture && (
        <Icon boxSize="32" color={look.iconColor} mt={look.iconMarginTop} css={tight.icon}>
          <IconPicture strokeWidth={look.iconStroke} />
        </Icon>
      )}
      {image && <Image src={`/img/${image}`} width="300px" alt="" css={tight.image} />}
      <Heading
        as="h1"
        fontSize={{ base: '6xl', xl: '4xl' }}
        lineHeight="1.2"
        textAlign="center"
        color={look.titleColor}
        fontWeight={look.titleWeight}
        css={tight.title}
      >
        {title}
      </Heading>
      <PageTitle css={tight.text}>{children}</PageTitle>
    </Flex>
  );
}
