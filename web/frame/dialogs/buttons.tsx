import { Button, Flex, HStack, Icon, IconButton, type ButtonProps, type IconButtonProps } from '@web/foundation/ui';
import { forwardRef, type CSSProperties } from 'react';
import { LuArrowLeft, LuX } from 'react-icons/lu';
import type { FlexProps } from 'styled-system/jsx';

// Kiosk buttons are touch targets: the on-screen keyboard owns the tab order, so they stay out of it.
// Each is pure, so a script that draws none of them does not keep this module.
export const PrimaryButton = /* @__PURE__ */ forwardRef<HTMLButtonElement, ButtonProps>(
  function PrimaryButton(props, ref) {
    return (
      <Button
        ref={ref}
        flex="1"
        py="12"
        // A long label wraps inside its button rather than running past it; narrow screens get smaller type.
        minW="0"
        whiteSpace="normal"
        fontSize={{ base: '2xl', lg: '4xl' }}
        boxShadow="none"
        tabIndex={-1}
        {...props}
      />
    );
  },
);

export const SecondaryButton = /* @__PURE__ */ forwardRef<HTMLButtonElement, ButtonProps>(
  function SecondaryButton(props, ref) {
    return (
      <PrimaryButton
        ref={ref}
        colorPalette="border"
        variant="outline"
        color="black"
        borderColor="gray.400"
        {...props}
      />
    );
  },
);

export interface CloseIconButtonProps extends Omit<IconButtonProps, 'aria-label'> {
  /** A step of the sizes scale. */
  iconSize?: number;
  'aria-label'?: string;
}

// The icon's size is a step of the scale named at run time: it reaches the icon as a variable.
const iconBox = (size: number) => ({ '--icon-box': `var(--sizes-${size})` }) as CSSProperties;

export const CloseIconButton = /* @__PURE__ */ forwardRef<HTMLButtonElement, CloseIconButtonProps>(
  function CloseIconButton({ iconSize = 14, children, ...props }, ref) {
    return (
      <IconButton
        ref={ref}
        aria-label="Close"
        color="gray.900"
        bg="transparent"
        variant="ghost"
        tabIndex={-1}
        {...props}
      >
        {children ?? (
          <Icon boxSize="var(--icon-box)" style={iconBox(iconSize)}>
            <LuX strokeWidth={2} />
          </Icon>
        )}
      </IconButton>
    );
  },
);

export const BackIconButton = /* @__PURE__ */ forwardRef<HTMLButtonElement, CloseIconButtonProps>(
  function BackIconButton({ iconSize = 14, children, ...props }, ref) {
    return (
      <IconButton ref={ref} aria-label="Back" color="black" bg="transparent" variant="plain" tabIndex={-1} {...props}>
        {children ?? (
          <Icon boxSize="var(--icon-box)" style={iconBox(iconSize)}>
            <LuArrowLeft strokeWidth={2} />
          </Icon>
        )}
      </IconButton>
    );
  },
);

// On a screen under the tall terminal's height the footer keeps to what a gloved finger needs, so
// the step or message above it keeps the room.
export function FooterButtons({ children, ...props }: FlexProps) {
  return (
    <Flex
      w="full"
      borderTopWidth="1px"
      borderTopColor="gray.500"
      py={{ lg: '16', xl: '8' }}
      justify="center"
      _shortScreen={{ py: '1', '& button': { py: '3', minH: '12' } }}
      {...props}
    >
      <HStack gap={{ base: '6', lg: '12' }} justify="center" w="full">
        {children}
      </HStack>
    </Flex>
  );
}
