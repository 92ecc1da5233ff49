import { render, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { describe, expect, it, vi } from 'vitest';
import { Dialog } from './dialog';

/** A dialog whose owner decides: `closes` says whether the owner closes it when asked. */
function Owned({ closes, onAsked }: { closes: boolean; onAsked: () => void }) {
  const [open, setOpen] = useState(true);
  return (
    <Dialog.Root
      open={open}
      onOpenChange={(details) => {
        onAsked();
        if (closes) setOpen(details.open);
      }}
    >
      <Dialog.Backdrop />
      <Dialog.Positioner>
        <Dialog.Content>
          <Dialog.Title>Aviso</Dialog.Title>
          <Dialog.CloseTrigger>Fechar</Dialog.CloseTrigger>
        </Dialog.Content>
      </Dialog.Positioner>
    </Dialog.Root>
  );
}

describe('Dialog', () => {
  it.each([
    ['the close button', () => userEvent.click(screen.getByRole('button', { name: 'Fechar' }))],
    ['Escape', () => userEvent.keyboard('{Escape}')],
  ])('%s asks the owner, and only the owner closes it', async (_way, close) => {
    const kept = vi.fn();
    const { unmount } = render(<Owned closes={false} onAsked={kept} />);
    await screen.findByRole('dialog', { name: 'Aviso' });
    await close();
    await waitFor(() => expect(kept).toHaveBeenCalled());
    expect(screen.getByRole('dialog', { name: 'Aviso' })).toBeVisible();
    unmount();

    const closed = vi.fn();
    render(<Owned closes onAsked={closed} />);
    await screen.findByRole('dialog', { name: 'Aviso' });
    await close();
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());
    expect(closed).toHaveBeenCalled();
  });
});
