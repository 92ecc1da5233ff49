#!/usr/bin/env node
// Starts the test GraphQL server: `node tests/server/main.mjs --port 4680 [--demo] [--origin URL]...`.
import { parseArgs } from 'node:util';
import { startTestServer } from './server.mjs';

const { values } = parseArgs({
  options: {
    port: { type: 'string', default: '0' },
    host: { type: 'string', default: '127.0.0.1' },
    demo: { type: 'boolean', default: false },
    origin: { type: 'string', multiple: true, default: [] },
  },
});

const server = await startTestServer({
  port: Number(values.port),
  host: values.host,
  demo: values.demo,
  origins: values.origin,
});
console.log(`GraphQL server listening on ${server.url}${values.demo ? ' (demonstration data)' : ''}`);
const stop = () => server.close().then(() => process.exit(0));
process.on('SIGINT', stop);
process.on('SIGTERM', stop);
