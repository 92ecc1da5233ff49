// The test GraphQL server: validates every document, answers from seeded data, records requests,
// injects failures and delays, serves /uploads/ and answers CORS for the app's origins.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { dirname, extname, join, normalize, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { execute, parse, validate, getOperationAST } from 'graphql';
import { loadSchema } from './schema.mjs';
import { seedData } from './data.mjs';
import { loadHandlers } from './operations/index.mjs';

/** Thrown by a handler: becomes an error object with message, code and data on it. */
export class ServerFailure extends Error {
  constructor(message, code = 'INTERNAL_SERVER_ERROR', data = undefined) {
    super(message);
    this.code = code;
    this.data = data;
  }
}

const KNOWN_ORIGINS = ['quarn://localhost', 'http://quarn.localhost', 'https://quarn.localhost'];
const LOOPBACK_ORIGIN = /^https?:\/\/(127\.0\.0\.1|localhost|\[::1\])(:\d+)?$/;

const CONTENT_TYPES = {
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.jpeg': 'image/jpeg',
  '.gif': 'image/gif',
  '.webp': 'image/webp',
  '.bmp': 'image/bmp',
  '.pdf': 'application/pdf',
};

// 1×1 transparent PNG, the seeded stored picture.
const PIXEL_PNG = Buffer.from(
  'iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg==',
  'base64',
);

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function readBody(request) {
  return new Promise((resolve, reject) => {
    const chunks = [];
    request.on('data', (chunk) => chunks.push(chunk));
    request.on('end', () => resolve(Buffer.concat(chunks).toString('utf8')));
    request.on('error', reject);
  });
}

function errorEntry(failure) {
  const entry = { message: failure?.message ?? String(failure) };
  // A handler's own bug (a plain Error) still reports a code; an injected error is sent as given.
  const code =
    failure instanceof Error && !(failure instanceof ServerFailure) ? 'INTERNAL_SERVER_ERROR' : failure?.code;
  if (code !== undefined) entry.code = code;
  if (failure?.data !== undefined) entry.data = failure.data;
  return entry;
}

/**
 * The server without its sockets: seeded records, recorded requests, injections and the GraphQL
 * answer of one request body. The HTTP server below and the unit tests' in-process `fetch` share it.
 */
export async function createServerCore({ demo = false } = {}) {
  const schema = loadSchema();
  const handlers = await loadHandlers();
  const state = { data: undefined, requests: [], injections: [] };
  const seed = () => {
    state.data = seedData({ demo });
    state.data.uploads.set('photos/kit.png', { type: 'image/png', body: PIXEL_PNG });
  };
  seed();

  function takeInjection(operationName) {
    const index = state.injections.findIndex((i) => i.operationName === '*' || i.operationName === operationName);
    if (index < 0) return undefined;
    const injection = state.injections[index];
    if (--injection.times <= 0) state.injections.splice(index, 1);
    return injection;
  }

  /** The reply to one POST /graphql: `{ status, payload }`, or `{ drop: true }` to cut the connection. */
  async function answerGraphQL({ text, method = 'POST', path = '/graphql', headers = {} }) {
    const record = {
      at: Date.now(),
      method,
      path,
      headers: { ...headers },
      rawBody: text,
      body: undefined,
      operationName: undefined,
      variables: undefined,
      query: undefined,
      valid: false,
      errors: [],
    };
    state.requests.push(record);
    const send = (status, payload) => ({ status, payload });
    let body;
    try {
      body = JSON.parse(text);
    } catch {
      record.errors.push('body is not JSON');
      return send(400, { errors: [{ message: 'Body is not JSON', code: 'BAD_REQUEST' }] });
    }
    record.body = body;
    record.query = body?.query;
    record.variables = body?.variables;
    record.operationName = body?.operationName;

    let document;
    try {
      document = parse(String(body?.query ?? ''));
    } catch (error) {
      record.errors.push(error.message);
      return send(200, { data: null, errors: [{ message: error.message, code: 'GRAPHQL_PARSE_FAILED' }] });
    }
    const problems = validate(schema, document);
    if (problems.length > 0) {
      record.errors.push(...problems.map((p) => p.message));
      return send(200, {
        data: null,
        errors: problems.map((p) => ({ message: p.message, code: 'GRAPHQL_VALIDATION_FAILED' })),
      });
    }
    const operation = getOperationAST(document, body.operationName ?? undefined);
    const operationName = operation?.name?.value;
    record.valid = true;

    const injection = takeInjection(operationName);
    if (injection) record.injected = true;
    if (injection?.delayMs) await sleep(injection.delayMs);
    if (injection?.hold) return { hold: true };
    if (injection?.network) return { drop: true };
    if (injection?.status)
      return send(injection.status, injection.body ?? { errors: [{ message: 'Injected failure' }] });
    if (injection?.error) return send(200, { data: injection.data ?? null, errors: [errorEntry(injection.error)] });
    if (injection?.reply) return send(200, injection.reply);
    if (injection?.text !== undefined) return { status: 200, text: injection.text };

    const handler = handlers[operationName];
    if (!handler) {
      return send(200, {
        data: null,
        errors: [{ message: `No handler for operation ${operationName}`, code: 'NOT_IMPLEMENTED' }],
      });
    }
    const authorization = headers.authorization ?? headers.Authorization ?? '';
    const token = /^Bearer (.+)$/.exec(authorization)?.[1];
    let rootValue;
    try {
      rootValue = await handler(body.variables ?? {}, { data: state.data, token, request: record, state, schema });
    } catch (failure) {
      return send(200, { data: null, errors: [errorEntry(failure)] });
    }
    const result = await execute({ schema, document, rootValue, variableValues: body.variables ?? {}, operationName });
    if (result.errors?.length) {
      record.errors.push(...result.errors.map((e) => e.message));
      return send(200, {
        data: null,
        errors: result.errors.map((e) => ({ message: e.message, code: 'INTERNAL_SERVER_ERROR' })),
      });
    }
    // The record is made; only its reply is lost, before its first byte or after the status line.
    if (injection?.cut) return { cut: injection.cut === 'partial' ? 'partial' : 'empty' };
    return send(200, { data: result.data });
  }

  const controller = {
    get data() {
      return state.data;
    },
    get requests() {
      return state.requests;
    },
    /** Requests of one operation, in arrival order. */
    requestsFor(operationName) {
      return state.requests.filter((r) => r.operationName === operationName);
    },
    clearRequests() {
      state.requests.length = 0;
    },
    /**
     * Alters the next `times` (1 by default, Infinity for all) replies of an operation ('*' for any):
     * { operationName, times, delayMs, status, body, error: {message, code, data}, data, reply, network,
     *   cut, hold, text }. `network` drops the connection before the handler runs; `cut` runs the
     * handler (the record is made) and then drops it, before any reply byte (true) or after the
     * status line ('partial'); `hold` never answers; `text` is a reply body sent as it stands.
     * The requests it altered carry `injected: true`.
     */
    inject(injection) {
      state.injections.push({ operationName: '*', times: 1, ...injection });
    },
    /** Drops the injections of one operation (every one without a name). */
    recover(operationName) {
      state.injections = state.injections.filter(
        (i) => operationName !== undefined && i.operationName !== operationName,
      );
    },
    reset() {
      seed();
      state.requests.length = 0;
      state.injections.length = 0;
    },
  };
  return { state, answerGraphQL, controller };
}

/** The same server answering through a `fetch` of its own, for tests that run without sockets. */
export async function createInProcessServer({ demo = false, url = 'http://server.test' } = {}) {
  const core = await createServerCore({ demo });
  const fetch = async (_input, init = {}) => {
    const headers = Object.fromEntries(new Headers(init.headers ?? {}).entries());
    const signal = init.signal;
    const aborted = () => signal.reason ?? new DOMException('The operation was aborted.', 'AbortError');
    if (signal?.aborted) throw aborted();
    const answering = core.answerGraphQL({ text: String(init.body ?? ''), method: init.method ?? 'POST', headers });
    const answer = await (signal
      ? Promise.race([
          answering,
          new Promise((_resolve, reject) => signal.addEventListener('abort', () => reject(aborted()), { once: true })),
        ])
      : answering);
    if (answer.hold) return new Promise(() => undefined);
    if (answer.drop || answer.cut) throw new TypeError('Failed to fetch');
    const text = answer.text ?? JSON.stringify(answer.payload);
    // A plain reply object: a real Response reads its body through streams, which fake timers cannot settle.
    return {
      ok: answer.status >= 200 && answer.status < 300,
      status: answer.status,
      headers: new Headers({ 'Content-Type': 'application/json' }),
      json: async () => JSON.parse(text),
      text: async () => text,
    };
  };
  return Object.assign(core.controller, { url, fetch, close: async () => undefined });
}

export async function startTestServer({ port = 0, host = '127.0.0.1', demo = false, origins = [], uploadsDir } = {}) {
  const core = await createServerCore({ demo });
  const { state } = core;
  const allowed = new Set([...KNOWN_ORIGINS, ...origins]);
  const diskUploads = uploadsDir ?? join(dirname(fileURLToPath(import.meta.url)), 'uploads');

  function corsHeaders(request) {
    const origin = request.headers.origin;
    if (!origin || !(allowed.has(origin) || LOOPBACK_ORIGIN.test(origin))) return {};
    return {
      'Access-Control-Allow-Origin': origin,
      'Access-Control-Allow-Methods': 'POST, GET, OPTIONS',
      'Access-Control-Allow-Headers': 'Content-Type, Authorization, Accept',
      'Access-Control-Max-Age': '600',
      Vary: 'Origin',
    };
  }

  async function answerGraphQL(request, response, cors) {
    const text = await readBody(request);
    const answer = await core.answerGraphQL({
      text,
      method: request.method,
      path: request.url,
      headers: request.headers,
    });
    if (answer.drop || answer.cut === 'empty') return request.socket.destroy();
    if (answer.hold) return undefined;
    response.writeHead(answer.status, { 'Content-Type': 'application/json', ...cors });
    if (answer.cut === 'partial') {
      response.flushHeaders();
      return response.write('{"data":', () => request.socket.destroy());
    }
    response.end(answer.text ?? JSON.stringify(answer.payload));
  }

  async function answerUpload(request, response, cors) {
    const path = decodeURIComponent(new URL(request.url, 'http://x').pathname.slice('/uploads/'.length));
    const stored = state.data.uploads.get(path);
    if (stored) {
      response.writeHead(200, { 'Content-Type': stored.type, ...cors });
      return response.end(stored.body);
    }
    const file = normalize(join(diskUploads, path));
    if (!file.startsWith(normalize(diskUploads + sep))) {
      response.writeHead(404, cors);
      return response.end();
    }
    try {
      const content = await readFile(file);
      response.writeHead(200, {
        'Content-Type': CONTENT_TYPES[extname(file).toLowerCase()] ?? 'application/octet-stream',
        ...cors,
      });
      response.end(content);
    } catch {
      response.writeHead(404, cors);
      response.end();
    }
  }

  // Control endpoints for a server running in its own process (`main.mjs`).
  async function answerControl(request, response, cors) {
    const url = new URL(request.url, 'http://x');
    const send = (payload) => {
      response.writeHead(200, { 'Content-Type': 'application/json', ...cors });
      response.end(JSON.stringify(payload));
    };
    if (url.pathname === '/__test/requests' && request.method === 'GET') return send(state.requests);
    if (url.pathname === '/__test/requests' && request.method === 'DELETE')
      return send((controller.clearRequests(), {}));
    if (url.pathname === '/__test/inject' && request.method === 'POST')
      return send((controller.inject(JSON.parse(await readBody(request))), {}));
    if (url.pathname === '/__test/reset' && request.method === 'POST') return send((controller.reset(), {}));
    response.writeHead(404, cors);
    response.end();
  }

  const server = createServer((request, response) => {
    const cors = corsHeaders(request);
    const path = new URL(request.url, 'http://x').pathname;
    if (request.method === 'OPTIONS') {
      response.writeHead(204, cors);
      return response.end();
    }
    const done = (promise) =>
      promise.catch((error) => {
        if (!response.headersSent) response.writeHead(500, cors);
        response.end(String(error?.stack ?? error));
      });
    if (path === '/graphql' && request.method === 'POST') return done(answerGraphQL(request, response, cors));
    if (path.startsWith('/uploads/') && request.method === 'GET') return done(answerUpload(request, response, cors));
    if (path.startsWith('/__test/')) return done(answerControl(request, response, cors));
    response.writeHead(404, cors);
    response.end();
  });

  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, resolve);
  });
  const address = server.address();

  const controller = Object.assign(core.controller, {
    url: `http://${host}:${address.port}`,
    port: address.port,
    close() {
      server.closeAllConnections?.();
      return new Promise((resolve) => server.close(() => resolve()));
    },
  });
  return controller;
}
