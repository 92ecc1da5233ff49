import { fireEvent, screen, waitFor, within } from '@testing-library/react';
import { beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { draftStores } from '@web/controls';
import { installBridge, renderPage, routesSettled, setUpPageServer } from '@web/testing';
import { editRoutes } from '../routes';

const pageServer = setUpPageServer();

// The screens load before the first wait, which a loaded machine would otherwise spend importing them.
beforeAll(async () => {
  await Promise.all([import('./KitEditPage'), import('./ItemEditPage'), import('./EquipmentEditPage')]);
}, 60_000);

// Each test edits afresh: a draft an earlier test left would be offered first.
beforeEach(async () => {
  await draftStores.items.del('edition.101');
});

const named = (id: number, name: string) => ({ id, name });
const entry = (n: number, name: string, weight: number, isPackage = false) => ({
  id: 800100 + n,
  barcode: `VD-8001-${n}`,
  name,
  shortName: name.slice(0, 5),
  photo: null,
  weight,
  isPackage,
  itemType: isPackage ? null : named(1, 'Pinça'),
  packageType: isPackage ? named(1, 'Caixa') : null,
});
const kit = {
  id: 8001,
  name: 'Kit Teste',
  description: '',
  supplier: 'Fornecedor Sul',
  doctor: 'Dr. Pedro Alves',
  photo: null,
  barcode: 'VD-8001',
  initialWeight: 1000,
  finalWeight: 1000,
  arsenalType: named(1, 'Geral'),
  sterilizationType: named(1, 'Vapor'),
  medicalSpecialty: named(2, 'Ortopedia'),
  status: null,
  kitItems: [entry(1, 'Caixa Inox', 500, true), entry(2, 'Pinça Kelly', 50), entry(3, 'Tesoura Mayo', 50)],
};

let nextKitId = 8001;

/** A kit of its own for each test, so that no draft of an earlier one is offered. */
async function openKit(change: (record: typeof kit) => void = () => undefined) {
  const server = pageServer();
  const id = nextKitId++;
  const record = { ...structuredClone(kit), id };
  change(record);
  server.data.kits.push(record);
  const { router } = renderPage(null, { routes: editRoutes, path: `/edit/kit/${id}` });
  await routesSettled(router);
  await screen.findByDisplayValue('Kit Teste');
  fireEvent.click(screen.getByRole('tab', { name: 'Itens' }));
  await waitFor(() => expect(cards()).toHaveLength(3));
  return Object.assign(server, { kitId: id });
}

type Sent = Record<string, unknown> & { kitItems: Record<string, unknown>[] };
/** The input of the first request of a document. */
const sentInput = (server: ReturnType<typeof pageServer>, document: string) =>
  (server.requestsFor(document)[0]?.variables as { input: Sent }).input;

const cards = () => [...document.querySelectorAll('[data-kit-items-tab] [data-image-card]')] as HTMLElement[];
const save = () => fireEvent.click(document.querySelector('[data-tab-next]')!);

describe('kit edit', () => {
  it('an entry deleted changes the weight: the save weighs the kit again before anything is sent', async () => {
    installBridge({ is_scale_port_available: () => true, get_scale_weight: () => new Promise(() => undefined) });
    const server = await openKit();
    fireEvent.click(within(cards()[2]).getByRole('button', { name: 'Delete' }));
    fireEvent.click(await screen.findByRole('button', { name: 'Excluir' }));
    await waitFor(() => expect(cards()).toHaveLength(2));
    save();
    await waitFor(() => expect(document.querySelector('[data-weighing-panel]')).not.toBeNull());
    expect(server.requestsFor('UpdateKit')).toHaveLength(0);
  });

  it('an entry whose name alone changed saves at once, without the unchanged photo', async () => {
    const server = await openKit();
    fireEvent.click(within(cards()[1]).getByRole('button', { name: 'Edit' }));
    fireEvent.click(await screen.findByRole('button', { name: /Continuar com/ }));
    const name = await screen.findByDisplayValue('Pinça Kelly');
    fireEvent.change(name, { target: { value: 'Pinça Kelly Reta' } });
    fireEvent.click(await screen.findByRole('button', { name: 'Salvar' }));
    fireEvent.click(await screen.findByRole('button', { name: /OK|Confirmar/ }));
    await waitFor(() => expect(cards()[1].textContent).toContain('Pinça Kelly Reta'));
    save();
    await waitFor(() => expect(server.requestsFor('UpdateKit')).toHaveLength(1));
    const input = sentInput(server, 'UpdateKit');
    expect(input.kitItems.map((sent) => sent.name)).toEqual(['Caixa Inox', 'Pinça Kelly Reta', 'Tesoura Mayo']);
    expect(input).not.toHaveProperty('photo');
    expect(input).toMatchObject({ initialWeight: 1000, finalWeight: 1000 });
  });

  it('entries the server holds without a weight show the rule they break, stay in the draft and hold the save', async () => {
    const server = await openKit((record) => {
      (record.kitItems[1] as { weight: number | null }).weight = 0;
      (record.kitItems[2] as { weight: number | null }).weight = null;
    });
    expect(cards()[0].parentElement!.querySelector('[data-field-error]')).toBeNull();
    expect(within(cards()[1].parentElement!).getByText('Peso deve ser maior que 0')).toBeTruthy();
    expect(within(cards()[2].parentElement!).getByText('Peso é obrigatório')).toBeTruthy();
    expect(screen.getByText('2 itens precisam de correção (veja a aba Itens)')).toBeTruthy();
    await waitFor(() => expect(document.querySelector('[data-edit-details]')).toBeNull());
    expect(document.querySelector('[data-tab-next]')).toBeDisabled();

    // A tab left behind goes after the next one has set the footer: it must not open the save again.
    fireEvent.click(screen.getByRole('tab', { name: 'Foto' }));
    await waitFor(() => expect(document.querySelector('[data-kit-items-tab]')).toBeNull());
    fireEvent.click(screen.getByRole('tab', { name: 'Detalhes' }));
    await waitFor(() => expect(document.querySelector('[data-edit-photo]')).toBeNull());
    expect(document.querySelector('[data-edit-details]')).not.toBeNull();
    expect(document.querySelector('[data-tab-next]')).toBeDisabled();
    fireEvent.change(await screen.findByDisplayValue('Kit Teste'), { target: { value: 'Kit Teste B' } });
    expect(screen.getByText('2 itens precisam de correção (veja a aba Itens)')).toBeTruthy();
    await waitFor(async () =>
      expect(((await draftStores.kits.get(`edition.${server.kitId}`)) as { name?: string })?.name).toBe('Kit Teste B'),
    );
    const draft = (await draftStores.kits.get(`edition.${server.kitId}`)) as { kitItems: { name: string }[] };
    expect(draft.kitItems.map((entry) => entry.name)).toEqual(['Caixa Inox', 'Pinça Kelly', 'Tesoura Mayo']);
    save();
    expect(server.requestsFor('UpdateKit')).toHaveLength(0);
  });

  it.each([
    ['the kit is valid', 'Kit Teste', true],
    ['the kit has lost its name', '', false],
  ])('a new entry whose data are valid goes on only when %s', async (_case, kitName, enabled) => {
    await openKit();
    fireEvent.click(screen.getByRole('tab', { name: 'Detalhes' }));
    fireEvent.change(await screen.findByDisplayValue('Kit Teste'), { target: { value: kitName } });
    fireEvent.click(screen.getByRole('tab', { name: 'Itens' }));
    fireEvent.click(await screen.findByRole('button', { name: /Adicionar novo/ }));
    const present = <E extends Element>(find: () => E | null) =>
      waitFor(() => {
        const element = find();
        expect(element).not.toBeNull();
        return element!;
      });
    const steps = await present(() => document.querySelector<HTMLElement>('[data-add-kit-item-steps]'));
    fireEvent.click(await within(steps).findByRole('button', { name: 'Cadastrar item sem QR Code' }));
    const name = await present(() => steps.querySelector('input[name="kitItems.3.name"]'));
    fireEvent.change(name, { target: { value: 'Afastador' } });
    fireEvent.change(steps.querySelector('input[name="kitItems.3.shortName"]')!, { target: { value: 'Afast' } });
    const itemType = await waitFor(() => {
      const select = steps.querySelector('select[name="kitItems.3.itemType"]') as HTMLSelectElement;
      expect(select.options.length).toBeGreaterThan(1);
      return select;
    });
    fireEvent.change(itemType, { target: { value: itemType.options[1].value } });
    const advance = () => steps.querySelector('[data-step-next]') as HTMLButtonElement;
    // The entry is valid from this render on: only the kit decides.
    if (enabled) await waitFor(() => expect(advance()).toBeEnabled());
    else expect(advance()).toBeDisabled();
  });

  it('leaving the edit of an entry midway puts its code and data back as they were', async () => {
    const server = await openKit();
    fireEvent.click(within(cards()[1]).getByRole('button', { name: 'Edit' }));
    fireEvent.click(await screen.findByRole('button', { name: /Continuar com/ }));
    const name = await screen.findByDisplayValue('Pinça Kelly');
    fireEvent.change(name, { target: { value: 'Outro nome' } });
    // The entry's own dialog: the one before it may still be closing.
    fireEvent.click(within(name.closest('[role="dialog"]') as HTMLElement).getByRole('button', { name: 'Sair' }));
    await waitFor(() => expect(cards()[1].textContent).toContain('Pinça Kelly'));
    save();
    await waitFor(() => expect(server.requestsFor('UpdateKit')).toHaveLength(1));
    expect(sentInput(server, 'UpdateKit').kitItems[1]).toMatchObject({
      name: 'Pinça Kelly',
      barcode: 'VD-8001-2',
    });
  });
});

describe('edit routes', () => {
  it.each(['/edit/kit/999', '/edit/item/999', '/edit/equipment/999'])(
    '%s of no record shows the not-found page',
    async (path) => {
      const { router } = renderPage(null, { routes: editRoutes, path });
      await routesSettled(router);
      await waitFor(() => expect(document.querySelector('[data-page="not-found"]')).not.toBeNull());
    },
  );

  it('an equipment renamed saves without its unchanged photo and says so', async () => {
    const server = pageServer();
    const { router } = renderPage(null, { routes: editRoutes, path: '/edit/equipment/1' });
    await routesSettled(router);
    fireEvent.change(await screen.findByDisplayValue('Autoclave 1'), { target: { value: 'Autoclave Norte' } });
    save();
    await waitFor(() => expect(server.requestsFor('UpdateEquipment')).toHaveLength(1));
    const input = sentInput(server, 'UpdateEquipment');
    expect(input).toMatchObject({ id: 1, name: 'Autoclave Norte', license: 'LIC-001' });
    expect(input).not.toHaveProperty('photo');
    expect(await screen.findByText(/Equipamento atualizado/i)).toBeTruthy();
  });

  it('an item saved unchanged sends its photo again', async () => {
    const server = pageServer();
    server.data.items[0].photo = 'photos/pinca.png';
    const { router } = renderPage(null, { routes: editRoutes, path: '/edit/item/101' });
    // The in-process server answers the documents only: its stored picture is answered here.
    const documents = globalThis.fetch;
    vi.stubGlobal('fetch', (input: RequestInfo | URL, init?: RequestInit) =>
      String(input).includes('/uploads/photos/pinca.png')
        ? Promise.resolve(new Response(new Uint8Array([1, 2, 3]), { headers: { 'Content-Type': 'image/png' } }))
        : documents(input, init),
    );
    await routesSettled(router);
    await screen.findByDisplayValue('Pinça Kelly');
    save();
    await waitFor(() => expect(server.requestsFor('UpdateItem')).toHaveLength(1));
    expect(sentInput(server, 'UpdateItem').photo).toBe('data:image/png;base64,AQID');
  });
});
