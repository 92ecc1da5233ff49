#!/usr/bin/env node
// Starts the test GraphQL server: `node tests/server/main.mjs --port 4680 [--demo] [--origin URL]...`.
import { parseArgs } from 'node:util';
import { seedKits, seedSurgeries } from './bulk-data.mjs';
import { startTestServer } from './server.mjs';

const { values } = parseArgs({
  options: {
    port: { type: 'string', default: '0' },
    host: { type: 'string', default: '127.0.0.1' },
    demo: { type: 'boolean', default: false },
    origin: { type: 'string', multiple: true, default: [] },
    // A hospital's volume: this many more kits, and surgeries in the current month.
    'seed-kits': { type: 'string', default: '0' },
    'seed-surgeries': { type: 'string', default: '0' },
  },
});

const server = await startTestServer({
  port: Number(values.port),
  host: values.host,
  demo: values.demo,
  origins: values.origin,
});
seedKits(server.data, Number(values['seed-kits']));
seedSurgeries(server.data, Number(values['seed-surgeries']));
console.log(`GraphQL server listening on ${server.url}${values.demo ? ' (demonstration data)' : ''}`);
const stop = () => server.close().then(() => process.exit(0));
process.on('SIGINT', stop);
process.on('SIGTERM', stop);
