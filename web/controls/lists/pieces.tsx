import { Box, Flex, Table, Text } from '@web/foundation/ui';
import { useLayoutEffect, useRef, useState, type ComponentProps, type ReactNode } from 'react';

type TableRootProps = ComponentProps<typeof Table.Root>;

export function EmptyState({
  title,
  description,
  icon,
  children,
}: {
  title: string;
  description?: string;
  icon?: ReactNode;
  children?: ReactNode;
}) {
  return (
    <Flex direction="column" align="center" justify="center" textAlign="center" gap="3" py="16" data-empty-state>
      {icon && <Box fontSize="6xl">{icon}</Box>}
      <Text fontSize="2xl" fontWeight="semibold">
        {title}
      </Text>
      {description && (
        <Text fontSize="xl" color="gray.600">
          {description}
        </Text>
      )}
      {children}
    </Flex>
  );
}

export function TableFrame({ children, ...props }: TableRootProps) {
  return (
    <Box overflow="auto" rounded="xl" borderWidth="1px" borderColor="gray.200" maxH="full">
      <Table.Root
        stickyHeader
        textAlign="left"
        fontSize="md"
        {...props}
        css={{ '& tr > :first-of-type': { ps: '6' }, '& tr > :last-of-type': { pe: '6' } }}
      >
        {children}
      </Table.Root>
    </Box>
  );
}

export function TableHeaderRow({ children }: { children: ReactNode }) {
  return (
    <Table.Header>
      <Table.Row bg="gray.100" h="3.75rem" fontWeight="semibold">
        {children}
      </Table.Row>
    </Table.Header>
  );
}

export function TableBody({ children }: { children: ReactNode }) {
  return <Table.Body>{children}</Table.Body>;
}

export function ExpandableText({ children, lineClamp = 2 }: { children: ReactNode; lineClamp?: number }) {
  const ref = useRef<HTMLParagraphElement>(null);
  const [expanded, setExpanded] = useState(false);
  const [overflowing, setOverflowing] = useState(false);
  useLayoutEffect(() => {
    const element = ref.current;
    if (!element) return;
    const lineHeight = parseFloat(getComputedStyle(element).lineHeight) || 0;
    setOverflowing(lineHeight > 0 && element.scrollHeight > lineHeight * lineClamp + 1);
  }, [children, lineClamp]);
  return (
    <Text
      ref={ref}
      lineClamp={expanded ? undefined : lineClamp}
      cursor={overflowing ? 'pointer' : undefined}
      onClick={(event) => {
        if (!overflowing) return;
        event.stopPropagation();
        setExpanded((current) => !current);
      }}
    >
      {children}
    </Text>
  );
}
