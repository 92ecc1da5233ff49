// The test GraphQL server for page unit tests: in process through a stubbed `fetch` (fake timers
// drive it), or on a loopback socket. One per test file, its records seeded afresh for each test.
import { afterAll, afterEach, beforeAll } from 'vitest';
import { createInProcessServer, startTestServer } from '../../tests/server/server.mjs';
import type { InProcessServer, TestServer } from '../../tests/server/server.d.mts';

export type PageServer = (TestServer | InProcessServer) & { fetch?: InProcessServer['fetch'] };

let active: PageServer | undefined;

/** The server of the current test file, if it declared one. */
export function activeServer(): PageServer | undefined {
  return active;
}

/** Declares the file's server; returns a getter for it. */
export function setUpPageServer({ sockets = false }: { sockets?: boolean } = {}): () => PageServer {
  let server: PageServer | undefined;
  beforeAll(async () => {
    server = sockets ? await startTestServer() : await createInProcessServer();
    active = server;
  });
  afterEach(() => server?.reset());
  afterAll(async () => {
    active = undefined;
    await server?.close();
  });
  return () => server!;
}
