import { render, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState, type ReactElement } from 'react';
import { describe, expect, it, vi } from 'vitest';
import { Accordion } from './accordion';
import { Avatar } from './avatar';
import { IconButton } from './icon-button';
import { NativeSelect } from './native-select';
import { Badge, Image, Separator, Textarea } from './plain';
import { Popover } from './popover';
import { Table } from './table';
import { Tabs } from './tabs';
import { Tag } from './tag';
import { SimpleGrid } from 'styled-system/jsx';

describe('plain parts take their recipe', () => {
  it.each<[string, ReactElement, () => HTMLElement, string[]]>([
    ['a badge', <Badge>Novo</Badge>, () => screen.getByText('Novo'), ['badge', 'badge--variant_subtle']],
    ['a textarea', <Textarea aria-label="Nota" />, () => screen.getByRole('textbox', { name: 'Nota' }), ['textarea']],
    [
      'a picture',
      <Image alt="Kit" src="data:," />,
      () => screen.getByRole('img', { name: 'Kit' }),
      ['image--fit_cover'],
    ],
    [
      'a contained picture',
      <Image alt="Kit" src="data:," fit="contain" />,
      () => screen.getByRole('img', { name: 'Kit' }),
      ['image--fit_contain'],
    ],
    ['a separator', <Separator />, () => screen.getByRole('separator'), ['separator--orientation_horizontal']],
    [
      'a tag',
      <Tag.Root size="lg">
        <Tag.Label>Sala 3</Tag.Label>
      </Tag.Root>,
      () => screen.getByText('Sala 3'),
      ['tag__label'],
    ],
    [
      'a table cell',
      <Table.Root size="sm" striped>
        <Table.Body>
          <Table.Row>
            <Table.Cell>Pinça</Table.Cell>
          </Table.Row>
        </Table.Body>
      </Table.Root>,
      () => screen.getByRole('cell', { name: 'Pinça' }),
      ['table__cell'],
    ],
    [
      'a table',
      <Table.Root size="sm" striped>
        <Table.Body />
      </Table.Root>,
      () => screen.getByRole('table'),
      ['table__root', 'table__root--size_sm', 'table__root--striped_true'],
    ],
    [
      'an icon button',
      <IconButton aria-label="Fechar" size="2xl">
        <svg />
      </IconButton>,
      () => screen.getByRole('button', { name: 'Fechar' }),
      ['button--size_2xl', 'px_0', 'py_0'],
    ],
    [
      'a grid of equal columns',
      <SimpleGrid columns={3} data-testid="grid" />,
      () => screen.getByTestId('grid'),
      ['d_grid', 'grid-tc_repeat(3,_minmax(0,_1fr))'],
    ],
  ])('%s', (_what, element, find, classes) => {
    render(element);
    expect([...find().classList]).toEqual(expect.arrayContaining(classes));
  });

  it('a grid of equal columns sets no gap of its own', () => {
    render(<SimpleGrid columns={2} data-testid="grid" />);
    expect(screen.getByTestId('grid').className).not.toMatch(/\bgap_/);
  });
});

describe('Avatar', () => {
  it.each([
    ['the initials of a name', { name: 'Ana Maria Souza' }, 'AS'],
    ['the one initial of a single name', { name: 'Joana' }, 'J'],
    ['what it is given', { name: 'Ana Souza', children: 'X' }, 'X'],
  ])('without a photo shows %s', async (_what, props, shown) => {
    render(
      <Avatar.Root>
        <Avatar.Fallback {...props} />
      </Avatar.Root>,
    );
    expect(await screen.findByText(shown)).toBeInTheDocument();
  });

  it('without a name shows a person', () => {
    const { container } = render(
      <Avatar.Root>
        <Avatar.Fallback />
      </Avatar.Root>,
    );
    expect(container.querySelector('[data-part="fallback"] svg')).not.toBeNull();
  });
});

describe('NativeSelect', () => {
  it.each([
    ['enabled', false],
    ['disabled', true],
  ])('the root being %s reaches the select and its arrow', (_state, disabled) => {
    const { container } = render(
      <NativeSelect.Root disabled={disabled}>
        <NativeSelect.Field aria-label="Sala" placeholder="Escolha">
          <option value="1">Sala 1</option>
        </NativeSelect.Field>
        <NativeSelect.Indicator />
      </NativeSelect.Root>,
    );
    const select = screen.getByRole('combobox', { name: 'Sala' });
    expect((select as HTMLSelectElement).disabled).toBe(disabled);
    expect(screen.getByRole('option', { name: 'Escolha' })).toHaveValue('');
    const arrow = container.querySelector('.native-select__indicator')!;
    expect(arrow.hasAttribute('data-disabled')).toBe(disabled);
    expect(arrow.querySelector('svg')).not.toBeNull();
  });
});

describe('Tabs', () => {
  function Owned({ onAsked }: { onAsked: (value: string) => void }) {
    const [value, setValue] = useState('kits');
    return (
      <Tabs.Root
        value={value}
        onValueChange={(details) => {
          onAsked(details.value);
          setValue(details.value);
        }}
      >
        <Tabs.List>
          <Tabs.Trigger value="kits">Kits</Tabs.Trigger>
          <Tabs.Trigger value="items">Itens</Tabs.Trigger>
        </Tabs.List>
        <Tabs.Content value="kits">Lista de kits</Tabs.Content>
        <Tabs.Content value="items">Lista de itens</Tabs.Content>
      </Tabs.Root>
    );
  }

  it('a press on a tab asks the owner, and the owner’s tab shows', async () => {
    const asked = vi.fn();
    render(<Owned onAsked={asked} />);
    expect(screen.getByRole('tabpanel', { name: 'Kits' })).toHaveTextContent('Lista de kits');
    await userEvent.click(screen.getByRole('tab', { name: 'Itens' }));
    expect(asked).toHaveBeenCalledWith('items');
    expect(screen.getByRole('tab', { name: 'Itens' })).toHaveAttribute('aria-selected', 'true');
    expect(screen.getByRole('tabpanel', { name: 'Itens' })).toHaveTextContent('Lista de itens');
  });
});

describe('Accordion', () => {
  it('a press on a section opens it, and a second closes it', async () => {
    render(
      <Accordion.Root collapsible>
        <Accordion.Item value="kit">
          <Accordion.ItemTrigger>
            Kit
            <Accordion.ItemIndicator />
          </Accordion.ItemTrigger>
          <Accordion.ItemContent>
            <Accordion.ItemBody>Pinças</Accordion.ItemBody>
          </Accordion.ItemContent>
        </Accordion.Item>
      </Accordion.Root>,
    );
    const trigger = screen.getByRole('button', { name: 'Kit' });
    expect(trigger).toHaveAttribute('aria-expanded', 'false');
    expect(trigger.querySelector('svg')).not.toBeNull();
    await userEvent.click(trigger);
    expect(trigger).toHaveAttribute('aria-expanded', 'true');
    expect(screen.getByText('Pinças')).toBeVisible();
    await userEvent.click(trigger);
    expect(trigger).toHaveAttribute('aria-expanded', 'false');
  });
});

describe('Popover', () => {
  /** A panel whose owner decides: `closes` says whether the owner closes it when asked. */
  function Owned({ closes, onAsked }: { closes: boolean; onAsked: () => void }) {
    const [open, setOpen] = useState(true);
    return (
      <Popover.Root
        open={open}
        onOpenChange={(details) => {
          onAsked();
          if (closes) setOpen(details.open);
        }}
      >
        <Popover.Trigger>Avisos</Popover.Trigger>
        <Popover.Positioner>
          <Popover.Content>
            <Popover.Body>Sem avisos</Popover.Body>
          </Popover.Content>
        </Popover.Positioner>
      </Popover.Root>
    );
  }

  it.each([
    ['its trigger', () => userEvent.click(screen.getByRole('button', { name: 'Avisos' }))],
    ['Escape', () => userEvent.keyboard('{Escape}')],
  ])('%s asks the owner, and only the owner closes it', async (_way, close) => {
    const kept = vi.fn();
    const { unmount } = render(<Owned closes={false} onAsked={kept} />);
    await waitFor(() => expect(screen.getByText('Sem avisos')).toBeVisible());
    await close();
    await waitFor(() => expect(kept).toHaveBeenCalled());
    expect(screen.getByText('Sem avisos')).toBeVisible();
    unmount();

    const closed = vi.fn();
    render(<Owned closes onAsked={closed} />);
    await waitFor(() => expect(screen.getByText('Sem avisos')).toBeVisible());
    await close();
    await waitFor(() => expect(screen.getByText('Sem avisos')).not.toBeVisible());
    expect(closed).toHaveBeenCalled();
  });
});
