import { render, waitFor } from '@testing-library/react';
import { Kind, parse, type SelectionSetNode } from 'graphql';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { loadPage, setUpPageServer } from '@web/testing';

const server = setUpPageServer({ sockets: true });
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe('useNavigation', () => {
  async function navigation() {
    const page = await loadPage();
    const moves: string[] = [];
    page.pageLocation.back = () => moves.push('back');
    page.pageLocation.reload = () => moves.push('reload');
    page.pageLocation.assign = (path: string) => moves.push(`assign ${path}`);
    let api: ReturnType<typeof page.useNavigation> | undefined;
    function Probe() {
      api = page.useNavigation();
      return null;
    }
    const { createMemoryRouter, RouterProvider } = await import('react-router');
    const router = createMemoryRouter([{ path: '*', element: <Probe /> }], {
      initialEntries: ['/a', '/b'],
      initialIndex: 1,
    });
    render(<RouterProvider router={router} />);
    return { api: () => api!, moves, router };
  }

  it.each([
    [
      'the step lands in the same document',
      () => window.dispatchEvent(new PopStateEvent('popstate')),
      ['back', 'reload'],
    ],
    ['the step leaves for another document', () => window.dispatchEvent(new Event('pagehide')), ['back']],
    [
      'the step brings back a page kept by the browser',
      () => {
        window.dispatchEvent(new Event('pagehide'));
        window.dispatchEvent(Object.assign(new Event('pageshow'), { persisted: true }));
      },
      ['back', 'reload'],
    ],
  ])('hard with a step goes back, then reloads only once %s', async (_, arrive, after) => {
    const { api, moves } = await navigation();
    vi.useFakeTimers();
    api().navigate(-3, true);
    // A reload sent before the step lands would reload the page being left.
    vi.advanceTimersByTime(500);
    expect(moves).toEqual(['back']);
    arrive();
    vi.advanceTimersByTime(2000);
    expect(moves).toEqual(after);
  });

  it('hard with a step and no earlier entry reloads in place', async () => {
    const { api, moves } = await navigation();
    vi.useFakeTimers();
    api().navigate(-1, true);
    vi.advanceTimersByTime(1000);
    expect(moves).toEqual(['back', 'reload']);
    // A browser that knows there is no earlier entry reloads at once.
    moves.length = 0;
    vi.stubGlobal('navigation', { canGoBack: false });
    try {
      api().navigate(-1, true);
      expect(moves).toEqual(['reload']);
    } finally {
      vi.unstubAllGlobals();
    }
  });

  it('hard with a path loads the page there; soft moves stay in the page', async () => {
    const { api, moves, router } = await navigation();
    api().navigate('/home', true);
    expect(moves).toEqual(['assign /home']);
    api().navigate('/kits');
    await waitFor(() => expect(router.state.location.pathname).toBe('/kits'));
    api().goToHome();
    await waitFor(() => expect(router.state.location.pathname).toBe('/home'));
    api().goBack();
    await waitFor(() => expect(router.state.location.pathname).toBe('/kits'));
  });
});

describe('picture addresses', () => {
  it.each([
    ['', ''],
    [null, ''],
    ['/img/face.jpg', '/img/face.jpg'],
    ['data:image/png;base64,iVBORw0KGgo=', 'data:image/png;base64,iVBORw0KGgo='],
    ['iVBORw0KGgo=', 'iVBORw0KGgo='],
    ['kits\\2025\\kit.png', 'http://srv:4000/uploads/kits/2025/kit.png'],
  ])('imageUrl(%o) = %o', async (path, expected) => {
    const page = await loadPage({ local: { quarn_config: { serverAddress: 'http://srv:4000' } } });
    expect(page.imageUrl(path)).toBe(expected);
  });

  it.each([
    ['data:image/jpeg;base64,/9j/4AAQ', true],
    ['data:image/PNG;base64,iVBORw0KGgo=', false],
    ['photos/kit.png', false],
    ['abcde', false],
    ['data:image/png;base64,@@', false],
    ['', false],
  ])('isBase64Image(%o) = %o', async (text, expected) => {
    const page = await loadPage();
    expect(page.isBase64Image(text)).toBe(expected);
  });

  it.each([
    ['FOTO.JPEG', true],
    ['a.webp', true],
    ['a.png.txt', false],
    ['png', false],
  ])('isImageFileName(%o) = %o', async (name, expected) => {
    const page = await loadPage();
    expect(page.isImageFileName(name)).toBe(expected);
  });

  it('imageToDataUrl fetches the stored picture; a missing one rejects', async () => {
    const page = await loadPage({ local: { quarn_config: { serverAddress: server().url } } });
    expect(await page.imageToDataUrl('photos\\kit.png')).toMatch(/^data:image\/png;base64,iVBORw0KGgo/);
    await expect(page.imageToDataUrl('photos/none.png')).rejects.toThrow();
  });
});

describe('shared selection sets', () => {
  async function fieldsOf(set: string) {
    const document = parse(`query Q { x { ${set} } }`);
    const walk = (selection: SelectionSetNode | undefined): unknown[] =>
      (selection?.selections ?? []).map((node) =>
        node.kind === Kind.FIELD
          ? node.selectionSet
            ? { [node.name.value]: walk(node.selectionSet) }
            : node.name.value
          : '?',
      );
    const operation = document.definitions[0];
    if (operation.kind !== Kind.OPERATION_DEFINITION) throw new Error('no operation');
    const root = operation.selectionSet.selections[0];
    return root.kind === Kind.FIELD ? walk(root.selectionSet) : [];
  }

  it('ItemFieldsWithState asks for the item fields first, then the state fields', async () => {
    const page = await loadPage();
    const fields = await fieldsOf(page.ItemFieldsWithState);
    expect(fields.slice(0, 11)).toEqual(await fieldsOf(page.ItemFields));
    expect(fields.slice(11)).toEqual([
      'weight',
      'tasyKitId',
      'tasySupplierId',
      { location: ['id', 'name', 'code'] },
      { status: ['id', 'name', 'code', 'variant'] },
    ]);
  });

  it('KitFieldsWithState asks for the location without its code', async () => {
    const page = await loadPage();
    expect((await fieldsOf(page.KitFieldsWithState)).slice(-2)).toEqual([
      { status: ['id', 'name', 'code', 'variant'] },
      { location: ['id', 'name'] },
    ]);
  });

  it('MaterialDetailsFields asks for no id inside its sub-selections', async () => {
    const page = await loadPage();
    expect(await fieldsOf(page.MaterialDetailsFields)).toEqual([
      'id',
      'barcode',
      'name',
      'photo',
      'initialWeight',
      'finalWeight',
      { status: ['name', 'code', 'variant'] },
      { location: ['name', 'code'] },
      { medicalSpecialty: ['name'] },
      { kitItems: ['weight', 'name', 'photo'] },
      'entity',
    ]);
  });

  it('list variables and arguments bind the same four names', async () => {
    const page = await loadPage();
    expect(() => parse(`query L(${page.listVariables}) { kits(${page.ListArguments}) { total } }`)).not.toThrow();
  });
});
