import { Heading, Icon } from '@web/foundation/ui/typography';
import type { ComponentType, ReactNode } from 'react';
import { sva } from 'styled-system/css';
import { Box, Flex, styled, type BoxProps, type FlexProps } from 'styled-system/jsx';

export type HeadingVariant = 'primary' | 'red' | 'green' | 'indigo' | 'softIndigo';

/** The title's and the icon's colours of each variant. */
// Pure, so a script that draws no heading does not keep this module for it.
export const headingVariants = /* @__PURE__ */ sva({
  slots: ['title', 'icon'],
  variants: {
    variant: {
      primary: { title: { color: 'gray.900', fontWeight: 'normal' }, icon: { color: 'primary.500', mt: '0' } },
      red: { title: { color: 'red.500', fontWeight: 'normal' }, icon: { color: 'red.500' } },
      green: { title: { color: 'green.500', fontWeight: 'normal' }, icon: { color: 'green.500' } },
      indigo: { title: { color: 'primary.500', fontWeight: 'bold' }, icon: { color: 'primary.500' } },
      softIndigo: { title: { color: 'primary.500', fontWeight: 'normal' }, icon: { color: 'primary.500' } },
    },
  },
  defaultVariants: { variant: 'primary' },
});

// The outlined icons of the variants that draw them thin.
const iconStroke: Partial<Record<HeadingVariant, number>> = { red: 1, green: 1, softIndigo: 1 };

// On a screen under the tall terminal's height (800 × 600, 1280 × 800) the message and what to do
// with it must share the first view with the icon and the title.
// Under 720 px the icon gives its room to what it announces.
const windowHeight = '@media screen and (max-height: 720px)';
const short = {
  heading: { _shortScreen: { gap: '3', px: '6' } },
  icon: { _shortScreen: { boxSize: '20' }, [windowHeight]: { display: 'none' } },
  image: { _shortScreen: { width: '220px' }, [windowHeight]: { width: '150px' } },
  title: { _shortScreen: { fontSize: '4xl' }, [windowHeight]: { fontSize: '3xl' } },
  text: { _shortScreen: { fontSize: '2xl' }, [windowHeight]: { fontSize: 'xl' } },
};
// A heading over a list: on a short screen the list's entries need the room more than the icon.
const overList = {
  heading: { _shortScreen: { gap: '2', px: '6' } },
  icon: { _shortScreen: { display: 'none' } },
  image: { _shortScreen: { display: 'none' } },
  title: { _shortScreen: { fontSize: '3xl' } },
  text: { _shortScreen: { fontSize: 'xl' } },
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
  const look = headingVariants({ variant });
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
        <Icon boxSize="32" className={look.icon} css={tight.icon}>
          <IconPicture strokeWidth={iconStroke[variant]} />
        </Icon>
      )}
      {image && <styled.img src={`/img/${image}`} width="300px" objectFit="cover" alt="" css={tight.image} />}
      <Heading
        as="h1"
        fontSize={{ base: '6xl', xl: '4xl' }}
        lineHeight="1.2"
        textAlign="center"
        className={look.title}
        css={tight.title}
      >
        {title}
      </Heading>
      <PageTitle css={tight.text}>{children}</PageTitle>
    </Flex>
  );
}
