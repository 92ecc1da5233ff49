import { Avatar, Box, Flex, Image, Table, Text } from '@web/foundation/ui';
import { Fragment } from 'react';
import { imageUrl, T, useSessionContext } from '@web/foundation';
import { initialsOf } from '@web/frame';
import type { PrintMaterial } from './materials';

/** Up to this many items the list takes one column pair; more are split into two halves side by side. */
export const SINGLE_COLUMN_ITEMS = 30;

export interface SheetRow {
  left: { position: number; name: string };
  right?: { position: number; name: string };
}

export function sheetRows(names: string[]): SheetRow[] {
  if (names.length <= SINGLE_COLUMN_ITEMS) return names.map((name, index) => ({ left: { position: index + 1, name } }));
  const rows = Math.ceil(names.length / 2);
  return Array.from({ length: rows }, (_, index) => ({
    left: { position: index + 1, name: names[index] },
    right: index + rows < names.length ? { position: index + 1 + rows, name: names[index + rows] } : undefined,
  }));
}

const cell = { borderWidth: '1px', borderColor: 'black', px: '2', py: '1' } as const;

export function KitSheetItemsTable({ names }: { names: string[] }) {
  const rows = sheetRows(names);
  const split = names.length > SINGLE_COLUMN_ITEMS;
  const halves = split ? [0, 1] : [0];
  return (
    <Table.Root size="sm" fontSize="xs" borderCollapse="collapse" data-sheet-items={split ? 'split' : 'single'}>
      <Table.Header>
        <Table.Row>
          {halves.map((half) => (
            <Fragment key={half}>
              <Table.ColumnHeader {...cell} w={split ? '5%' : '20%'}>
                {T('label:numericOrder')}
              </Table.ColumnHeader>
              <Table.ColumnHeader {...cell} w={split ? '45%' : undefined}>
                {T('label:items')}
              </Table.ColumnHeader>
            </Fragment>
          ))}
        </Table.Row>
      </Table.Header>
      <Table.Body>
        {rows.map((row) => (
          <Table.Row key={row.left.position} data-sheet-row>
            <Table.Cell {...cell}>{row.left.position}</Table.Cell>
            <Table.Cell {...cell} whiteSpace="normal">
              {row.left.name}
            </Table.Cell>
            {split && (
              <>
                <Table.Cell {...cell}>{row.right?.position ?? ''}</Table.Cell>
                <Table.Cell {...cell} whiteSpace="normal">
                  {row.right?.name ?? ''}
                </Table.Cell>
              </>
            )}
          </Table.Row>
        ))}
      </Table.Body>
    </Table.Root>
  );
}

function Pair({ label, value }: { label: string; value?: string | number | null }) {
  return (
    <Text>
      <Text as="span" fontWeight="bold">{`${T(label)}: `}</Text>
      {value ?? ''}
    </Text>
  );
}

/** The printable sheet of a kit: its data, who inspected it and the list of its items. */
export function KitSheet({ kit }: { kit: PrintMaterial }) {
  const user = useSessionContext().authUser?.user;
  if (!user) return null;
  const names = (kit.kitItems ?? []).map((item) => item.name ?? '');
  return (
    <Flex direction="column" minH="1050px" h="100vh" gap="4" p="4" bg="white" color="black" data-kit-sheet={kit.id}>
      <Flex borderWidth="1px" borderColor="black" gap="4" p="3">
        <Image src={imageUrl(kit.photo) || undefined} w="260px" h="200px" objectFit="cover" alt="" />
        <Flex direction="column" gap="2" flex="1" minW="0">
          <Text fontWeight="bold" fontSize="xl" truncate>
            {kit.name}
          </Text>
          <Flex align="center" gap="2">
            <Avatar.Root colorPalette="purple" size="sm">
              <Avatar.Fallback>{initialsOf(user.name) || undefined}</Avatar.Fallback>
              {user.photo && <Avatar.Image src={imageUrl(user.photo)} />}
            </Avatar.Root>
            <Text>{user.name}</Text>
          </Flex>
          <Pair label="label:items" value={names.length} />
          <Pair label="label:supplier" value={kit.supplier} />
          <Pair label="label:doctor" value={kit.doctor} />
          <Pair label="label:medicalSpecialty" value={kit.medicalSpecialty?.name} />
          <Pair label="label:sterilizationType" value={kit.sterilizationType?.name} />
          <Pair label="label:description" value={kit.description} />
        </Flex>
      </Flex>
      {names.length > 0 && (
        <Box>
          <KitSheetItemsTable names={names} />
        </Box>
      )}
    </Flex>
  );
}
