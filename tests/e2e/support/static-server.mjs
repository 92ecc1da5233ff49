// Serves the built page from dist/ the way the native host serves its embedded assets:
// a path that is no file falls back to path + ".html", then path + "/index.html", then "/index.html".
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.svg': 'image/svg+xml',
  '.woff2': 'font/woff2',
  '.ico': 'image/x-icon',
  '.bin': 'application/octet-stream',
  '.wasm': 'application/wasm',
};

async function isFile(path) {
  try {
    return (await stat(path)).isFile();
  } catch {
    return false;
  }
}

export async function startStaticServer(root, { port = 0, host = '127.0.0.1' } = {}) {
  const base = normalize(root + sep);
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    // An empty page of the app's origin, for setting browser stores before the page boots.
    if (path === '/__blank') {
      response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
      return response.end('<!doctype html><title>blank</title>');
    }
    const candidates = [path, `${path}.html`, `${path.replace(/\/$/, '')}/index.html`, '/index.html'];
    for (const candidate of candidates) {
      const file = normalize(join(root, candidate));
      if (!file.startsWith(base)) continue;
      if (await isFile(file)) {
        const headers = { 'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream' };
        // Built scripts and styles carry their content's hash in their names: a page loaded again
        // in the same browser reuses them, as it would from any web server.
        if (candidate === path && path.startsWith('/assets/')) headers['Cache-Control'] = 'max-age=31536000, immutable';
        response.writeHead(200, headers);
        return response.end(await readFile(file));
      }
    }
    response.writeHead(404);
    response.end();
  });
  await new Promise((resolve) => server.listen(port, host, resolve));
  return {
    url: `http://${host}:${server.address().port}`,
    close: () =>
      new Promise((resolve) => {
        server.closeAllConnections?.();
        server.close(() => resolve());
      }),
  };
}
