// @vitest-environment node
import { spawn } from 'node:child_process';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { ServerFailure, startTestServer, type TestServer } from '../server/server.mjs';

let server: TestServer;
beforeAll(async () => {
  server = await startTestServer();
});
afterAll(() => server.close());

const post = (body: unknown, headers: Record<string, string> = {}) =>
  fetch(`${server.url}/graphql`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json', ...headers },
    body: JSON.stringify(body),
  });

describe('test GraphQL server', () => {
  it.each([
    ['quarn://localhost', 'quarn://localhost'],
    ['http://127.0.0.1:5173', 'http://127.0.0.1:5173'],
    ['http://evil.example', null],
  ])('answers the preflight of %s with allow-origin %o', async (origin, allowed) => {
    const reply = await fetch(`${server.url}/graphql`, {
      method: 'OPTIONS',
      headers: {
        Origin: origin,
        'Access-Control-Request-Method': 'POST',
        'Access-Control-Request-Headers': 'authorization,content-type',
      },
    });
    expect(reply.status).toBe(204);
    expect(reply.headers.get('access-control-allow-origin')).toBe(allowed);
    if (allowed) expect(reply.headers.get('access-control-allow-headers')).toMatch(/Authorization/);
  });

  it('refuses a document the schema does not hold, and records it as invalid', async () => {
    const reply = await post({ query: 'query Configs { configs nope }', operationName: 'Configs' });
    expect(reply.status).toBe(200);
    const body = await reply.json();
    expect(body.errors[0].code).toBe('GRAPHQL_VALIDATION_FAILED');
    expect(server.requests.at(-1)?.valid).toBe(false);
  });

  it('sends a handler failure with message, code and data on the error object', async () => {
    const failure = new ServerFailure('Kit não encontrado', 'NOT_FOUND', { barcode: 'K-1' });
    expect({ message: failure.message, code: failure.code, data: failure.data }).toEqual({
      message: 'Kit não encontrado',
      code: 'NOT_FOUND',
      data: { barcode: 'K-1' },
    });
    server.inject({ operationName: 'Configs', error: failure });
    const body = await (await post({ query: 'query Configs { configs }', operationName: 'Configs' })).json();
    expect(body).toEqual({
      data: null,
      errors: [{ message: 'Kit não encontrado', code: 'NOT_FOUND', data: { barcode: 'K-1' } }],
    });
  });

  it('delays a reply on request', async () => {
    server.inject({ operationName: 'Configs', delayMs: 300 });
    const start = Date.now();
    await post({ query: 'query Configs { configs }', operationName: 'Configs' });
    expect(Date.now() - start).toBeGreaterThanOrEqual(290);
  });

  it.each([
    ['photos/kit.png', 200],
    ['../server.mjs', 404],
    ['%2e%2e/server.mjs', 404],
    ['none.png', 404],
  ])('serves /uploads/%s with %i', async (path, status) => {
    expect((await fetch(`${server.url}/uploads/${path}`)).status).toBe(status);
  });

  it('main.mjs --demo listens on the given port and answers Configs', async () => {
    const child = spawn(process.execPath, ['tests/server/main.mjs', '--port', '0', '--demo'], {
      stdio: ['ignore', 'pipe', 'inherit'],
    });
    try {
      const url = await new Promise<string>((resolve, reject) => {
        child.stdout.on('data', (chunk: Buffer) => {
          const match = /http:\/\/127\.0\.0\.1:\d+/.exec(chunk.toString());
          if (match) resolve(match[0]);
        });
        child.once('exit', () => reject(new Error('server exited')));
      });
      const reply = await fetch(`${url}/graphql`, {
        method: 'POST',
        headers: { 'Content-Type': 'application/json' },
        body: JSON.stringify({ query: 'query Configs { configs }', operationName: 'Configs' }),
      });
      expect((await reply.json()).data.configs.inactivityMinutes).toBe(10);
    } finally {
      child.kill('SIGTERM');
    }
  });
});
