import { fireEvent, screen, waitFor } from '@testing-library/react';
import { beforeAll, describe, expect, it } from 'vitest';
import { readerListening, renderPage, routesSettled, setUpPageServer, signedInAt } from '@web/testing';
import { inspectionRoutes } from '../routes';

const server = setUpPageServer();

// The screens load lazily; loading them once here keeps that out of each test's waiting.
beforeAll(() => import('./InspectionPages'));

function scan(code: string) {
  for (const key of code) fireEvent.keyUp(window, { key });
  fireEvent.keyUp(window, { key: 'Enter' });
}

async function open(path: string) {
  const view = renderPage(null, {
    authUser: signedInAt('INSPECTION'),
    routes: inspectionRoutes,
    path,
    bridge: { is_scale_port_available: () => true, get_scale_weight: () => 0, tare_scale: () => 0 },
  });
  await routesSettled(view.router);
  return view;
}

describe('the inspection pages', () => {
  it.each([
    ['/inspection-qrcode', 5],
    ['/inspection-full', 7],
    ['/inspection-light', 4],
    ['/inspection-batch', 6],
  ])('%s opens its stepper with %d steps', async (path, count) => {
    await open(path);
    await waitFor(() => expect(document.querySelectorAll('[data-step-item]')).toHaveLength(count - 1));
    expect(document.querySelector('[data-final-step]')).not.toBeNull();
  });

  it.each([
    ['/inspection-qrcode', 'VD-1001', 'QR Code de um Kit'],
    ['/inspection-batch', 'VD-2001', 'QR Code de um Item Avulso.'],
  ])('%s refuses %s with its dialog and reads on', async (path, code, title) => {
    await open(path);
    await screen.findByRole('heading', { name: /Leia o código/ });
    await readerListening();
    scan(code);
    expect(await screen.findByRole('heading', { name: title })).toBeInTheDocument();
    fireEvent.click(screen.getByRole('button', { name: 'Voltar' }));
    await waitFor(() => expect(screen.queryByRole('heading', { name: title })).toBeNull());
    expect(server().data.inspections).toEqual([]);
  });

  it('the QR-code inspection takes a single item straight to its recorded verdict', async () => {
    await open('/inspection-qrcode');
    await screen.findByRole('heading', { name: /Leia o código/ });
    await readerListening();
    scan('VD-2001');
    expect(await screen.findByRole('heading', { name: 'Inspeção Concluída com Sucesso!' })).toBeInTheDocument();
    expect(server().data.inspections).toEqual([
      { document: 'InspectItem', id: 2001, success: true, generateFlow: true },
    ]);
  });
});
