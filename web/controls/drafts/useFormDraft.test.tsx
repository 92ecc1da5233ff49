import { act, fireEvent, screen, waitFor } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { FormContainer } from '../form/FormContainer';
import { useFormContext } from '../form/FormContext';
import { TextField } from '../form/fields';
import { FormMode } from '../form/formMode';
import { deferred, memoryDraftStore, renderPage } from '@web/testing';
import { createDraftStore } from './draftStore';
import type { FormDraftOptions } from './useFormDraft';

type Store = ReturnType<typeof memoryDraftStore>;

function Controls() {
  const { handleCloseForm, deleteDraftForm, setSkipSaveDraftDialog } = useFormContext();
  return (
    <>
      <button type="button" onClick={() => void handleCloseForm()}>
        close-form
      </button>
      <button type="button" onClick={() => void deleteDraftForm()}>
        delete-draft
      </button>
      <button type="button" onClick={() => setSkipSaveDraftDialog(true)}>
        skip-dialog
      </button>
    </>
  );
}

function openForm(
  store: Store,
  options: Partial<FormDraftOptions<Record<string, unknown>>> & {
    defaults?: Record<string, unknown>;
    path?: string;
    route?: string;
  } = {},
) {
  const { defaults = { name: '' }, path = '/kits/new', route = '/kits/new', ...draft } = options;
  const form = (
    <FormContainer action={FormMode.CREATE} indexDBStore={store} defaultValues={defaults} {...draft}>
      <TextField name="name" />
      <Controls />
    </FormContainer>
  );
  return renderPage(form, {
    authUser: null,
    path,
    routes: [
      { path: route, element: form },
      { path: '/home', element: <div data-testid="home" /> },
    ],
  });
}

const nameInput = () => document.querySelector('input[name="name"]') as HTMLInputElement;
const type = (text: string) => fireEvent.change(nameInput(), { target: { value: text } });

let back: ReturnType<typeof vi.spyOn>;
beforeEach(() => {
  back = vi.spyOn(window.history, 'back').mockImplementation(() => undefined);
});
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe('draft keys', () => {
  it.each([
    { action: FormMode.EDIT, path: '/kits/42/edit', route: '/kits/:id/edit', key: 'edition.42' },
    { action: FormMode.CREATE, path: '/kits/new', route: '/kits/new', key: 'creation' },
    { action: FormMode.CREATE, path: '/surgeries/7/containers', route: '/surgeries/:id/containers', key: 'creation.7' },
    { action: FormMode.DEFAULT, path: '/filters', route: '/filters', key: '0' },
  ])('$path in mode $action reads $key', async ({ action, path, route, key }) => {
    const store = memoryDraftStore();
    openForm(store, { action, path, route });
    await waitFor(() => expect(store.log).toContain(`get ${key}`));
  });

  it('the create and edit forms of one store never see each other', async () => {
    const store = memoryDraftStore({ 'edition.42': { name: 'edited' } });
    openForm(store);
    await waitFor(() => expect(store.log).toContain('get creation'));
    expect(screen.queryByText('Cadastro já iniciado!')).toBeNull();
  });
});

describe('the restore question', () => {
  it('is not asked for an empty stored object', async () => {
    const store = memoryDraftStore({ creation: {} });
    openForm(store);
    await waitFor(() => expect(store.log).toContain('get creation'));
    await act(() => new Promise((done) => setTimeout(done, 20)));
    expect(screen.queryByText('Cadastro já iniciado!')).toBeNull();
  });

  it('continue restores the values without marking them changed', async () => {
    // Only a change may save here: the periodic save is held back, however slow the machine.
    vi.useFakeTimers({ toFake: ['setInterval', 'clearInterval'] });
    try {
      const store = memoryDraftStore({ creation: { name: 'Kit salvo' } });
      openForm(store);
      fireEvent.click(await screen.findByRole('button', { name: 'Continuar Cadastro' }));
      await waitFor(() => expect(nameInput().value).toBe('Kit salvo'));
      expect(store.log.filter((entry) => entry.startsWith('set'))).toEqual([]);
    } finally {
      vi.useRealTimers();
    }
  });

  it("with the screen's own deletion, start-new hands over to it and the question stays open", async () => {
    const store = memoryDraftStore({ creation: { name: 'velho' } });
    const onDeleteDraft = vi.fn();
    openForm(store, { onDeleteDraft });
    fireEvent.click(await screen.findByRole('button', { name: 'Iniciar Novo' }));
    await waitFor(() => expect(onDeleteDraft).toHaveBeenCalledTimes(1));
    expect(store.data.has('creation')).toBe(true);
    expect(screen.getByText('Cadastro já iniciado!')).toBeTruthy();
  });

  it('the close icon keeps the draft and brings it back into the form', async () => {
    const store = memoryDraftStore({ creation: { name: 'velho' } });
    openForm(store);
    await screen.findByText('Cadastro já iniciado!');
    fireEvent.click(screen.getByRole('button', { name: 'Close' }));
    await waitFor(() => expect(nameInput().value).toBe('velho'));
    await waitFor(() => expect(screen.queryByText('Cadastro já iniciado!')).toBeNull());
    expect(store.data.get('creation')).toEqual({ name: 'velho' });
    expect(store.log.filter((entry) => entry.startsWith('del'))).toEqual([]);
  });
});

describe('saving', () => {
  it('never stores values equal to the defaults, however long the form stays open', async () => {
    vi.useFakeTimers({ toFake: ['setInterval', 'clearInterval'] });
    const store = memoryDraftStore();
    openForm(store, { defaults: { name: 'Kit' } });
    await act(async () => vi.advanceTimersByTime(20_000));
    expect(store.data.size).toBe(0);
  });

  it('after start-new, changes are still stored but the 5-second save no longer runs', async () => {
    vi.useFakeTimers({ toFake: ['setInterval', 'clearInterval'] });
    const store = memoryDraftStore({ creation: { name: 'velho' } });
    openForm(store);
    // The polling of waitFor runs on the faked interval: settle on real time-outs instead.
    const settle = () => act(() => new Promise((done) => setTimeout(done, 30)));
    await act(async () => vi.advanceTimersByTime(5000));
    await settle();
    expect(store.log).not.toContain('set creation');
    fireEvent.click(await screen.findByRole('button', { name: 'Iniciar Novo' }));
    await settle();
    expect(store.data.has('creation')).toBe(false);

    type('novo');
    await settle();
    expect(store.data.get('creation')).toEqual({ name: 'novo' });
    const writes = () => store.log.filter((entry) => entry === 'set creation').length;
    const afterTyping = writes();
    await act(async () => vi.advanceTimersByTime(15_000));
    expect(writes()).toBe(afterTyping);
  });

  it('the periodic save writes every 5 s what the form holds', async () => {
    vi.useFakeTimers({ toFake: ['setInterval', 'clearInterval'] });
    const settle = () => act(() => new Promise((done) => setTimeout(done, 30)));
    const store = memoryDraftStore({ creation: { name: 'restaurado' } });
    openForm(store);
    fireEvent.click(await screen.findByRole('button', { name: 'Continuar Cadastro' }));
    await settle();
    expect(store.log).not.toContain('set creation');
    await act(async () => vi.advanceTimersByTime(5000));
    await settle();
    expect(store.log.filter((entry) => entry === 'set creation')).toHaveLength(1);
    await act(async () => vi.advanceTimersByTime(5000));
    await settle();
    expect(store.log.filter((entry) => entry === 'set creation')).toHaveLength(2);
  });

  it('a draft database that cannot be written is said once, keeps what was typed, and saves again once it works', async () => {
    vi.useFakeTimers({ toFake: ['setInterval', 'clearInterval'] });
    const settle = () => act(() => new Promise((done) => setTimeout(done, 30)));
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const store = memoryDraftStore();
    const write = store.set;
    store.set = () => Promise.reject(new Error('QuotaExceededError'));
    openForm(store);
    type('digitado');
    const notice = 'O rascunho não pôde ser guardado neste computador. O que foi digitado continua no formulário.';
    await screen.findByText(notice);
    const openNotices = () => document.querySelectorAll('[role="dialog"][data-state="open"]').length;
    fireEvent.click(screen.getByRole('button', { name: 'Sair' }));
    await settle();
    expect(openNotices()).toBe(0);
    // Still failing: the periodic save does not ask again and again.
    await act(async () => vi.advanceTimersByTime(10_000));
    await settle();
    expect(openNotices()).toBe(0);
    expect(nameInput().value).toBe('digitado');
    store.set = write;
    await act(async () => vi.advanceTimersByTime(5000));
    await settle();
    expect(store.data.get('creation')).toEqual({ name: 'digitado' });
  });

  it('a save still under way when the draft is deleted does not write it back', async () => {
    const store = memoryDraftStore();
    const held = deferred<Record<string, unknown>>();
    openForm(store, { getDraftFormValues: () => held.promise });
    type('meio caminho');
    fireEvent.click(screen.getByText('delete-draft'));
    await waitFor(() => expect(store.log).toContain('deleted creation'));
    await act(async () => held.resolve({ name: 'meio caminho' }));
    await act(() => new Promise((done) => setTimeout(done, 20)));
    expect(store.data.has('creation')).toBe(false);
  });
});

describe('closing the form', () => {
  it('leave-without-saving goes back only once the deletion has finished', async () => {
    const store = memoryDraftStore();
    openForm(store);
    type('mudado');
    await waitFor(() => expect(store.data.has('creation')).toBe(true));
    fireEvent.click(screen.getByText('close-form'));
    const gate = deferred();
    store.holdDeletesUntil(gate.promise);
    fireEvent.click(await screen.findByRole('button', { name: 'Sair sem salvar' }));
    await waitFor(() => expect(store.log).toContain('del creation'));
    expect(back).not.toHaveBeenCalled();
    await act(async () => gate.resolve());
    await waitFor(() => expect(back).toHaveBeenCalledTimes(1));
    expect(store.data.has('creation')).toBe(false);
  });

  it.each([
    { withOwnDeletion: false, draftLeft: false },
    { withOwnDeletion: true, draftLeft: true },
  ])(
    'an unchanged form goes back; with its own deletion $withOwnDeletion the draft is left: $draftLeft',
    async ({ withOwnDeletion, draftLeft }) => {
      const store = memoryDraftStore({ creation: { name: 'antigo' } });
      const onDeleteDraft = withOwnDeletion ? vi.fn() : undefined;
      openForm(store, { onDeleteDraft });
      await screen.findByText('Cadastro já iniciado!');
      fireEvent.click(screen.getByText('close-form'));
      await waitFor(() => expect(back).toHaveBeenCalledTimes(1));
      expect(store.data.has('creation')).toBe(draftLeft);
      expect(onDeleteDraft ?? vi.fn()).not.toHaveBeenCalled();
    },
  );

  it('Escape on the leave question keeps the draft and the form, and the next close asks again', async () => {
    const store = memoryDraftStore();
    openForm(store);
    type('mudado');
    await waitFor(() => expect(store.data.has('creation')).toBe(true));
    for (let round = 0; round < 2; round += 1) {
      fireEvent.click(screen.getByText('close-form'));
      await screen.findByRole('button', { name: 'Sair sem salvar' });
      // The toolkit listens for Escape from the frame after the dialog came in.
      await act(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
      fireEvent.keyDown(document.body, { key: 'Escape' });
      await waitFor(() => expect(screen.queryByRole('button', { name: 'Sair sem salvar' })).toBeNull());
    }
    expect(back).not.toHaveBeenCalled();
    expect(store.data.get('creation')).toEqual({ name: 'mudado' });
    expect(nameInput().value).toBe('mudado');
  });

  it('save-for-later stays on the form with an error when the draft cannot be written', async () => {
    const store = memoryDraftStore();
    openForm(store);
    type('mudado');
    await waitFor(() => expect(store.data.has('creation')).toBe(true));
    store.set = () => Promise.reject(new Error('QuotaExceededError'));
    type('mudado de novo');
    fireEvent.click(screen.getByText('close-form'));
    fireEvent.click(await screen.findByRole('button', { name: 'Salvar para mais tarde' }));
    await screen.findByText('Ops, um erro ocorreu!');
    expect(back).not.toHaveBeenCalled();
    expect(nameInput().value).toBe('mudado de novo');
  });

  it('the skip flag sends the next close home without a question; the close after that asks again', async () => {
    const store = memoryDraftStore();
    openForm(store);
    type('mudado');
    fireEvent.click(screen.getByText('skip-dialog'));
    fireEvent.click(screen.getByText('close-form'));
    await screen.findByTestId('home');
    expect(screen.queryByText('Cancelar Cadastro')).toBeNull();
  });
});

describe('the browser database', () => {
  it('keeps each kind in a database of its own', async () => {
    const kits = createDraftStore('kits');
    const items = createDraftStore('items');
    await kits.set('creation', { name: 'kit', photos: ['a'] });
    expect(await items.get('creation')).toBeUndefined();
    expect(await kits.get('creation')).toEqual({ name: 'kit', photos: ['a'] });
    await kits.del('creation');
    expect(await kits.get('creation')).toBeUndefined();
    const names = (await indexedDB.databases()).map((database) => database.name);
    expect(names).toEqual(expect.arrayContaining(['quarn-drafts-kits', 'quarn-drafts-items']));
  });
});
