import { Accordion, Icon, Text } from '@web/foundation/ui';
import { Box, Circle, Flex } from 'styled-system/jsx';
import { useState } from 'react';
import { LuCheck, LuChevronDown } from 'react-icons/lu';

export interface ComplianceEntry {
  value: string;
  title: string;
  content: string;
}

/** The catalogue's list as far as it holds entries; anything else reads as an empty list. */
export function complianceEntries(list: unknown): ComplianceEntry[] {
  if (!Array.isArray(list)) return [];
  return list.filter(
    (entry): entry is ComplianceEntry =>
      typeof entry === 'object' &&
      entry !== null &&
      typeof entry.value === 'string' &&
      typeof entry.title === 'string' &&
      typeof entry.content === 'string',
  );
}

export function ComplianceAccordion({ entries }: { entries: ComplianceEntry[] }) {
  const [open, setOpen] = useState<string[]>([]);
  return (
    <Accordion.Root
      collapsible
      value={open}
      onValueChange={(details) => setOpen(details.value.slice(-1))}
      w="full"
      px="4rem"
      display="flex"
      flexDirection="column"
      gap="2rem"
      data-compliance
    >
      {entries.map((entry) => {
        const isOpen = open.includes(entry.value);
        return (
          <Accordion.Item key={entry.value} value={entry.value} borderWidth="0" data-topic={entry.value}>
            <Accordion.ItemTrigger
              bg="blue.50"
              roundedTop="lg"
              roundedBottom={isOpen ? 'none' : 'lg'}
              px="6"
              py="4"
              cursor="pointer"
            >
              <Flex align="center" gap="2rem" flex="1" textAlign="left">
                <Circle size="10" bg="green.600" color="white" flexShrink={0}>
                  <Icon boxSize="6">
                    <LuCheck />
                  </Icon>
                </Circle>
                <Text fontSize="1.5rem" fontWeight="normal" lineHeight="1.4">
                  {entry.title}
                </Text>
              </Flex>
              <Accordion.ItemIndicator>
                <LuChevronDown />
              </Accordion.ItemIndicator>
            </Accordion.ItemTrigger>
            <Accordion.ItemContent borderWidth="1px" borderColor="blue.50" roundedBottom="lg">
              <Accordion.ItemBody px="6" pt="1.5rem" pb="6">
                <Box fontSize="1.5rem" fontWeight="normal" lineHeight="1.2">
                  {entry.content}
                </Box>
              </Accordion.ItemBody>
            </Accordion.ItemContent>
          </Accordion.Item>
        );
      })}
    </Accordion.Root>
  );
}
