import { fireEvent, screen, waitFor, within } from '@testing-library/react';
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { renderPage, routesSettled, setUpPageServer, signedInAt } from '@web/testing';
import { manualLabelRoutes } from '../routes';

const server = setUpPageServer();

// The screens load lazily; load them once here, so a cold start on a busy machine does not count against a wait.
beforeAll(async () => {
  await import('./ManualLabelScreen');
});

// jsdom has no print dialog: each print frame's print is replaced by what the test decides.
let printOutcome: 'printed' | 'fails' = 'printed';
let printed: string[] = [];
let frames: MutationObserver;
beforeEach(() => {
  // jsdom loads no pictures; the print waits for each one to load.
  vi.stubGlobal(
    'Image',
    class {
      onload?: () => void;
      set src(_value: string) {
        setTimeout(() => this.onload?.(), 0);
      }
    },
  );
  printOutcome = 'printed';
  printed = [];
  frames = new MutationObserver((changes) => {
    for (const change of changes)
      for (const node of change.addedNodes)
        if (node instanceof HTMLIFrameElement && node.contentWindow) {
          node.contentWindow.focus = () => undefined;
          node.contentWindow.print = () => {
            if (printOutcome === 'fails') throw new Error('No printer');
            printed.push(node.contentDocument?.body.textContent ?? '');
          };
        }
  });
  frames.observe(document.body, { childList: true });
});
afterEach(() => {
  frames.disconnect();
  vi.restoreAllMocks();
});

const creations = () => server().requestsFor('CreateManualLabel');
const step = () => document.querySelector('[data-manual-label-step]')?.getAttribute('data-manual-label-step');

async function open(user: Record<string, unknown> = {}) {
  server().data.now = () => new Date(2025, 0, 31, 10, 30);
  const view = renderPage(null, {
    authUser: signedInAt('INSPECTION', { user }),
    routes: [...manualLabelRoutes, { path: 'home', element: <p>home screen</p> }],
    path: '/manual-label',
  });
  await routesSettled(view.router);
  await screen.findByRole('heading', { name: 'Etiqueta Manual' });
  return view;
}

async function fill(material: string, observation?: string) {
  fireEvent.change(document.querySelector('input[name="entityName"]')!, { target: { value: material } });
  if (observation !== undefined)
    fireEvent.change(document.querySelector('textarea[name="observation"]')!, { target: { value: observation } });
  const advance = screen.getByRole('button', { name: 'Avançar' });
  await waitFor(() => expect(advance).toBeEnabled());
  fireEvent.click(advance);
}

describe('creating a manual label', () => {
  it('"Avançar" waits for a material name', async () => {
    await open();
    expect(screen.getByRole('button', { name: 'Avançar' })).toBeDisabled();
  });

  it.each([
    [
      'a typed name with an observation',
      'Pinça avulsa',
      '  lote 7  ',
      { entityName: 'Pinça avulsa', observation: 'lote 7' },
    ],
    ['an observation of blanks only', 'Cuba rim', '   ', { entityName: 'Cuba rim' }],
  ])('%s is sent as %j', async (_case, material, observation, input) => {
    await open();
    await fill(material, observation);
    await waitFor(() => expect(creations()).toHaveLength(1));
    expect(creations()[0].variables).toMatchObject({ createManualLabelInput: input });
  });

  it('prints once with its dates and responsible line, then asks whether it came out', async () => {
    await open();
    await fill('Cuba rim', 'lote 7');
    await waitFor(() => expect(printed).toHaveLength(1));
    const text = printed[0];
    expect(text).toContain('Material: Cuba rim');
    expect(text).toContain('Observação: lote 7');
    expect(text).toContain('Data:31/01/2025');
    expect(text).toContain('Validade: 02/03/2025');
    expect(text).toContain('Tipo: Manual');
    expect(text).toContain('Responsável: Maria da Silva Souza');
    // The dialog closed: printed or cancelled, the page cannot tell, so it asks.
    await waitFor(() => expect(step()).toBe('check'));
    expect(screen.queryByText('Impressão Concluída')).toBeNull();
    fireEvent.click(screen.getByRole('button', { name: 'Sim, foi impressa' }));
    await screen.findByText('Impressão Concluída');
  });

  it.each([
    ['absent', undefined],
    ['empty', ''],
    ['not a date', 'ontem'],
  ])('a creation time that is %s prints the dates from the moment the label came', async (_case, createdAt) => {
    vi.useFakeTimers({ toFake: ['Date'], now: new Date(2025, 0, 31, 10, 30) });
    try {
      await open();
      const label = { id: 9, entityName: 'Cuba rim', observation: null, qrCode: 'VD-ML-000009', sequence: 9 };
      server().inject({
        operationName: 'CreateManualLabel',
        times: 1,
        reply: { data: { createManualLabel: createdAt === undefined ? label : { ...label, createdAt } } },
      });
      await fill('Cuba rim');
      await waitFor(() => expect(printed).toHaveLength(1));
      expect(printed[0]).toContain('Data:31/01/2025');
      expect(printed[0]).toContain('Validade: 02/03/2025');
    } finally {
      vi.useRealTimers();
    }
  });

  it('a label without observation has no observation line; a user without a name prints N/A', async () => {
    await open({ name: '' });
    await fill('Cuba rim');
    await waitFor(() => expect(printed).toHaveLength(1));
    expect(printed[0]).not.toContain('Observação');
    expect(printed[0]).toContain('Responsável: N/A');
  });

  it('printing again prints the same code without a new request; another label starts empty', async () => {
    const { router } = await open();
    await fill('Cuba rim');
    await waitFor(() => expect(step()).toBe('check'));
    // A cancelled dialog: print again from the question.
    fireEvent.click(screen.getByRole('button', { name: 'Imprimir novamente' }));
    await waitFor(() => expect(printed).toHaveLength(2));
    await waitFor(() => expect(step()).toBe('check'));
    fireEvent.click(screen.getByRole('button', { name: 'Sim, foi impressa' }));
    fireEvent.click(await screen.findByRole('button', { name: 'Imprimir novamente' }));
    await waitFor(() => expect(printed).toHaveLength(3));
    expect(new Set(printed).size).toBe(1);
    expect(creations()).toHaveLength(1);

    await waitFor(() => expect(step()).toBe('check'));
    fireEvent.click(screen.getByRole('button', { name: 'Sim, foi impressa' }));
    fireEvent.click(await screen.findByRole('button', { name: 'Criar Nova Etiqueta' }));
    await waitFor(() => expect(document.querySelector<HTMLInputElement>('input[name="entityName"]')!.value).toBe(''));
    await fill('Bandeja');
    await waitFor(() => expect(creations()).toHaveLength(2));
    await waitFor(() => expect(step()).toBe('check'));
    fireEvent.click(screen.getByRole('button', { name: 'Sim, foi impressa' }));
    fireEvent.click(await screen.findByRole('button', { name: 'Sair' }));
    await waitFor(() => expect(router.state.location.pathname).toBe('/home'));
  });

  it('a failed print is shown and never reported as done', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    printOutcome = 'fails';
    await open();
    await fill('Cuba rim');
    const dialog = await screen.findByRole('dialog');
    expect(within(dialog).getByText('Falha na impressão')).toBeInTheDocument();
    expect(screen.queryByText('Impressão Concluída')).toBeNull();
    fireEvent.click(within(dialog).getByRole('button', { name: 'OK' }));
    printOutcome = 'printed';
    fireEvent.click(await screen.findByRole('button', { name: 'Imprimir novamente' }));
    await waitFor(() => expect(printed).toHaveLength(1));
  });

  it('a failed creation is shown, keeps the form filled and can be sent again', async () => {
    const logged = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    await open();
    server().inject({ operationName: 'CreateManualLabel', times: 1, error: { message: 'Falhou', code: 'INTERNAL' } });
    await fill('Cuba rim', 'lote 7');
    const dialog = await screen.findByRole('dialog');
    expect(within(dialog).getByText('Etiqueta não criada')).toBeInTheDocument();
    expect(logged).toHaveBeenCalledWith('Error creating manual label:', expect.anything());
    expect(step()).toBeUndefined();
    fireEvent.click(within(dialog).getByRole('button', { name: 'OK' }));
    expect(document.querySelector<HTMLInputElement>('input[name="entityName"]')!.value).toBe('Cuba rim');
    await waitFor(() => expect(screen.queryByText('Etiqueta não criada')).toBeNull());
    fireEvent.click(await screen.findByRole('button', { name: 'Avançar' }));
    await waitFor(() => expect(creations()).toHaveLength(2));
    await waitFor(() => expect(printed).toHaveLength(1));
  });
});
