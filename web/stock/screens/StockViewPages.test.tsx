import { fireEvent, screen, waitFor } from '@testing-library/react';
import { beforeAll, describe, expect, it } from 'vitest';
import { readerListening, renderPage, setUpPageServer, signedInAt } from '@web/testing';
import { stockViewRoutes } from '../routes';

const server = setUpPageServer();

// The screens load lazily; loading them once here keeps that out of each test's waiting.
beforeAll(() => import('./StockViewPages'));

function scan(code: string) {
  for (const key of code) fireEvent.keyUp(window, { key });
  fireEvent.keyUp(window, { key: 'Enter' });
}

// The reading is a dialog in a portal, so each test waits for what it expects to see.
function open(path: string, data?: Record<string, unknown>) {
  return renderPage(null, {
    authUser: signedInAt('STOCK'),
    routes: [...stockViewRoutes, { path: '*', element: <p>fora</p> }],
    path,
    data,
  });
}

const item = (id: number, name: string, linked?: { id: number; name: string }[]) => ({
  id,
  name,
  barcode: `IT-${id}`,
  photo: null,
  linkedItem: linked ? { items: linked.map((entry) => ({ ...entry, barcode: null, photo: null })) } : null,
});

describe('the stock query', () => {
  it.each([
    ['KIT-4', '/stock-view/kit/4'],
    ['ITEM-101', '/stock-view/item/101'],
    ['QR-4-1', '/stock-view/kit-item/4001'],
  ])('reading %s opens %s', async (code, path) => {
    const { router } = open('/stock-view');
    await screen.findByText('Aponte o leitor para o QR Code do Item ou do Kit para visualizar os detalhes.');
    // The dialog moves the focus in once it has opened; a code typed before that may be lost with it.
    await waitFor(() => expect(document.activeElement).not.toBe(document.body));
    await readerListening();
    scan(code);
    await waitFor(() => expect(router.state.location.pathname).toBe(path));
  });

  it.each(['/stock-view/kit-item/999999', '/stock-view/kit-item/abc', '/stock-view/kit/1.5'])(
    '%s names no record and returns to the reading',
    async (path) => {
      const { router } = open(path);
      await waitFor(() => expect(router.state.location.pathname).toBe('/stock-view'));
    },
  );

  it('a kit item shows its kit, whose card opens the kit in the stock view', async () => {
    const { router } = open('/stock-view/kit-item/4001');
    fireEvent.click(
      await screen.findByText('Kit vinculado ao Item').then(() => document.querySelector('[data-linked-kit]')!),
    );
    await waitFor(() => expect(router.state.location.pathname).toBe('/stock-view/kit/4'));
  });
});

describe('the item panel', () => {
  it('choosing a linked item shows it; an item without linked items has no such section', async () => {
    open('/stock-view/item/1', {
      items: [item(1, 'Caixa de Pinças', [{ id: 2, name: 'Pinça Adson' }]), item(2, 'Pinça Adson')],
    });
    await screen.findByRole('heading', { name: 'Itens vinculados' });
    fireEvent.click(await screen.findByText(/^Pinça Adson$/i));
    await waitFor(() =>
      expect(server().requestsFor('ItemWithFilteredLinkedItems').at(-1)!.variables).toMatchObject({ id: 2 }),
    );
    await waitFor(() => expect(document.querySelector('[data-item-linked-items="2"]')).not.toBeNull());
    // The section stays once shown, with the fallback for an item that links none.
    expect(await screen.findByText('Instrumental Avulso')).toBeInTheDocument();
  });

  it('an item that links nothing shows only its data', async () => {
    open('/stock-view/item/2', { items: [item(2, 'Pinça Adson')] });
    await waitFor(() =>
      expect(document.querySelector('[data-detail-value="label:name"]')?.textContent).toBe('Pinça Adson'),
    );
    expect(screen.queryByRole('heading', { name: 'Itens vinculados' })).toBeNull();
  });
});
