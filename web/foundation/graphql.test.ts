import { afterEach, describe, expect, it, vi } from 'vitest';
import { installBridge, loadPage, removeBridge, setUpPageServer } from '@web/testing';

const server = setUpPageServer({ sockets: true });
afterEach(() => {
  removeBridge();
  vi.restoreAllMocks();
});

const signedIn = { authUser: { accessToken: 'tok-1', user: { id: 1, name: 'Ana' } } };
const stored = () => ({ quarn_config: { serverAddress: server().url, name: 'Quiosque 1' } });
const configsDoc = 'query Configs { configs }';

describe('requests as the server records them', () => {
  it('carry the headers, the source and the operation name; the token only when signed in', async () => {
    const signedOut = await loadPage({ local: stored() });
    await signedOut.requestGraphQL(configsDoc);
    const page = await loadPage({ local: stored(), session: signedIn });
    await page.requestGraphQL(configsDoc, { extra: 1 });
    const [first, second] = server().requestsFor('Configs');
    expect(first.valid).toBe(true);
    expect(first.headers.authorization).toBeUndefined();
    expect(first.body).toEqual({ query: configsDoc, variables: { source: 'Quiosque 1' }, operationName: 'Configs' });
    expect(second.headers).toMatchObject({
      authorization: 'Bearer tok-1',
      'content-type': 'application/json',
      accept: 'application/graphql-response+json, application/json',
    });
    expect(second.body.variables).toEqual({ extra: 1, source: 'Quiosque 1' });
  });

  it.each([
    ['an unnamed operation', '{ configs }'],
    ['two operations', 'query A { configs } query B { configs }'],
    ['a document that does not parse', 'query Broken {'],
  ])('leave the operation name out for %s', async (_, document) => {
    const page = await loadPage({ local: stored() });
    await page.requestGraphQL(document).catch(() => undefined);
    expect(server().requests.at(-1)?.body).not.toHaveProperty('operationName');
  });

  it('read the name and the address from the native file when the store has none', async () => {
    const page = await loadPage();
    const { calls } = installBridge({ read_quarn_config: () => ({ serverAddress: server().url, name: 'Do arquivo' }) });
    await page.requestGraphQL(configsDoc);
    expect(server().requests[0].body.variables).toEqual({ source: 'Do arquivo' });
    expect(calls.map((call) => call.cmd)).toEqual(['read_quarn_config', 'read_quarn_config']);
  });

  it('leave `source` out when no name is known anywhere', async () => {
    const page = await loadPage({ local: { quarn_config: { serverAddress: server().url } } });
    installBridge({ read_quarn_config: () => ({}) });
    await page.requestGraphQL(configsDoc, { source: 'stale' });
    expect(server().requests[0].body.variables).toEqual({});
  });

  it('send nothing without a server address', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const page = await loadPage({ local: { quarn_config: { name: 'K' } } });
    installBridge({ read_quarn_config: () => ({ name: 'K' }) });
    const failure = await page.requestGraphQL(configsDoc).catch((error: unknown) => error);
    expect(failure).toEqual(new TypeError('SERVER_ADDRESS variable must be defined!'));
    expect(server().requests).toHaveLength(0);
  });
});

describe('replies and the ServerError table', () => {
  const run = async () => {
    const page = await loadPage({ local: stored() });
    return page.runDocument(page.typedDocument(configsDoc), {}).then(
      (value) => ({ value }),
      (error: unknown) => ({ error }),
    );
  };

  it('a reply delivers the value of its first field, in the reply order, null included', async () => {
    server().inject({ operationName: 'Configs', reply: { data: { second: 2, first: 1 } } });
    expect(await run()).toEqual({ value: 2 });
    server().inject({ operationName: 'Configs', reply: { data: { configs: null } } });
    expect(await run()).toEqual({ value: null });
    expect(await run()).toEqual({ value: server().data.configs });
  });

  it.each([
    [
      'errors with a success status',
      { error: { message: 'Kit não encontrado', code: 'NOT_FOUND', data: { id: 3 } }, data: { configs: {} } },
      ['Kit não encontrado', 'NOT_FOUND', { id: 3 }],
    ],
    [
      'an error without code or data',
      { error: { message: 'Falhou', code: undefined } },
      ['Falhou', 'UNKNOWN_ERROR', {}],
    ],
    [
      'an error status, whatever the body',
      { status: 500, body: { errors: [{ message: 'x', code: 'Y' }] } },
      ['Unknown error', 'UNKNOWN_ERROR', {}],
    ],
    ['a network failure', { network: true }, ['Unknown error', 'UNKNOWN_ERROR', {}]],
    ['a reply without data', { reply: {} }, ['Unknown error', 'UNKNOWN_ERROR', {}]],
    ['a reply that is not an object', { reply: [1, 2] }, ['Unknown error', 'UNKNOWN_ERROR', {}]],
  ])('%s', async (_, injection, [message, code, data]) => {
    server().inject({ operationName: 'Configs', ...injection });
    const { error } = (await run()) as { error: { message: string; code: string; data: unknown; error: unknown } };
    expect({ message: error.message, code: error.code, data: error.data }).toEqual({ message, code, data });
    expect(error.error).toBeDefined();
  });

  it.each([
    ['a reply cut after the record was made', { cut: true as const }],
    ['a reply cut after its status line', { cut: 'partial' as const }],
    ['a body that is not JSON', { text: '{"data": {"configs"' }],
    ['a proxy error status', { status: 502, body: 'Bad Gateway' }],
  ])('%s fails without the server answer', async (_, injection) => {
    server().inject({ operationName: 'Configs', ...injection });
    const { error } = (await run()) as { error: unknown };
    const page = await import('@web/foundation');
    expect([page.isWithoutAnswer(error), server().requestsFor('Configs')[0].injected]).toEqual([true, true]);
  });

  it('a refusal in the reply is the server answer', async () => {
    server().inject({ operationName: 'Configs', error: { message: 'Recusado', code: 'BAD_REQUEST' } });
    const { error } = (await run()) as { error: unknown };
    expect((await import('@web/foundation')).isWithoutAnswer(error)).toBe(false);
  });

  it('a request the server holds ends at the bound as a failure without an answer', async () => {
    server().inject({ operationName: 'Configs', hold: true });
    const page = await loadPage({ local: { quarn_config: { ...stored().quarn_config, requestTimeoutSeconds: 0.2 } } });
    const started = Date.now();
    const error = await page.runDocument(page.typedDocument(configsDoc), {}).catch((failure: unknown) => failure);
    expect(Date.now() - started).toBeLessThan(5_000);
    expect(page.isWithoutAnswer(error)).toBe(true);
    expect((error as { error: Error }).error.name).toBe('RequestTimeoutError');
    expect(server().requestsFor('Configs')).toHaveLength(1);
  });

  it('the bound is 30 s unless the kiosk setting says otherwise', async () => {
    expect((await loadPage({ local: stored() })).requestTimeoutMs()).toBe(30_000);
    const page = await loadPage({ local: { quarn_config: { ...stored().quarn_config, requestTimeoutSeconds: 'x' } } });
    expect(page.requestTimeoutMs()).toBe(30_000);
  });

  it('the raw failure of a reply without data is "Invalid response format"', async () => {
    server().inject({ operationName: 'Configs', reply: { errors: [] } });
    const { error } = (await run()) as { error: { error: Error } };
    expect(error.error.message).toBe('Invalid response format');
  });

  it('an unreadable native file while the address is needed', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const page = await loadPage({ local: { quarn_config: { name: 'K' } } });
    installBridge({});
    const error = (await page.runDocument(page.typedDocument(configsDoc)).catch((failure: unknown) => failure)) as {
      code: string;
      error: Error;
    };
    expect([error.code, error.error.message]).toEqual(['UNKNOWN_ERROR', 'Could not load config file.']);
  });
});

describe('a final send whose reply is lost', () => {
  const refusal = { error: { message: 'Já existe', code: 'EXISTING_QR_CODE' } };
  const other = { error: { message: 'Recusado', code: 'BAD_REQUEST' } };
  it.each([
    ['a cut reply whose record is there is its success', { cut: true }, 'found', 'made'],
    ['a cut reply whose record is not there fails', { cut: true }, 'absent', 'failed'],
    ['a reply cut after its status line is read back too', { cut: 'partial' }, 'found', 'made'],
    ['a refusal is shown without a read back', other, 'found', 'failed, not read'],
    ['a refusal that says it exists is its success when the record is the one sent', refusal, 'found', 'made'],
    ['a refusal that says it exists stands when the record is another', refusal, 'absent', 'failed'],
    ['the first failure stands when the read back fails too', { cut: true }, 'throws', 'failed'],
  ] as const)('%s', async (_, injection, held, outcome) => {
    const page = await loadPage({ local: stored() });
    server().inject({ operationName: 'Configs', ...injection });
    const readBack = vi.fn(async () => {
      if (held === 'throws') throw new Error('down');
      return held === 'found' ? 'made' : undefined;
    });
    const result = await page
      .sendOnce(
        () => page.runDocument(page.typedDocument<string>(configsDoc)),
        {},
        {
          readBack,
          alreadyMade: (error) => error.code === 'EXISTING_QR_CODE',
        },
      )
      .catch(() => 'failed');
    expect(result + (readBack.mock.calls.length === 0 ? ', not read' : '')).toBe(outcome);
    expect(server().requestsFor('Configs')).toHaveLength(1);
  });
});
