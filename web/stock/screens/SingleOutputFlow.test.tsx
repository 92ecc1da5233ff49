import { fireEvent, screen, waitFor, within } from '@testing-library/react';
import { beforeAll, describe, expect, it } from 'vitest';
import { readerListening, renderPage, setUpPageServer, signedInAt } from '@web/testing';
import { stockOutputRoutes } from '../routes';

const server = setUpPageServer();

beforeAll(() => import('./SingleOutputFlow'));

function scan(code: string) {
  for (const key of code) fireEvent.keyUp(window, { key });
  fireEvent.keyUp(window, { key: 'Enter' });
}

// The dialog of the refusal: the step's own dialog may still be in the tree while it gives way.
const back = (title: string) =>
  fireEvent.click(
    within(screen.getByText(title).closest<HTMLElement>('[role="dialog"]')!).getByRole('button', { name: 'Voltar' }),
  );

describe('the single output', () => {
  it.each([
    ['names the material', { id: 7, name: 'Kit Gastro', entity: 'Kit', photo: null }, 'Kit existente no Arsenal 2'],
    ['names nothing', {}, 'Material existente no Arsenal 2'],
  ])(
    'a code already in the second store is refused with a word when the reply %s, and reading goes on',
    async (_case, data, title) => {
      renderPage(null, { authUser: signedInAt('STOCK'), routes: stockOutputRoutes, path: '/stock-single-output' });
      await screen.findByText('Leia o código');
      await readerListening();
      server().inject({
        operationName: 'GetSingleStockOutputDetails',
        error: { message: 'Material já está no arsenal 2', code: 'EXISTING_QR_CODE', data },
      });
      scan('VD-CIR-3002');
      expect(await screen.findByText(title)).toBeTruthy();
      back(title);
      await waitFor(() => expect(screen.queryByText(title)).toBeNull());
      // The code is let go: the next one is looked up.
      scan('VD-CIR-3003');
      await waitFor(() => expect(server().requestsFor('GetSingleStockOutputDetails')).toHaveLength(2));
    },
  );

  it('a material read again whose reply names no kind is refused as "Material", and reading goes on', async () => {
    renderPage(null, { authUser: signedInAt('STOCK'), routes: stockOutputRoutes, path: '/stock-single-output' });
    await screen.findByText('Leia o código');
    await readerListening();
    scan('VD-CIR-3002');
    await screen.findByText('Continue lendo os códigos');
    await readerListening();
    server().inject({
      operationName: 'GetSingleStockOutputDetails',
      reply: { data: { getSingleStockOutputDetails: { id: 3002, barcode: 'VD-CIR-3002', name: 'Kit Gastro' } } },
    });
    scan('VD-CIR-3002');
    const title = 'Material existente no Arsenal 2';
    expect(await screen.findByText(title)).toBeTruthy();
    back(title);
    await waitFor(() => expect(screen.queryByText(title)).toBeNull());
    scan('VD-CIR-3003');
    await waitFor(() => expect(server().requestsFor('GetSingleStockOutputDetails')).toHaveLength(3));
  });
});
