// Probe of the fixture page: fetches the edge cases from the page's own origin and reports
// what came back (status, type, digest), then reloads once at a client-side route.
(async () => {
  const digest = async (buffer) =>
    Array.from(new Uint8Array(await crypto.subtle.digest('SHA-256', buffer)))
      .map((b) => b.toString(16).padStart(2, '0'))
      .join('');
  const probe = async (path) => {
    try {
      const r = await fetch(path);
      const body = await r.arrayBuffer();
      return {
        status: r.status,
        type: r.headers.get('content-type'),
        length: body.byteLength,
        sha256: await digest(body),
      };
    } catch (e) {
      return { error: String(e) };
    }
  };
  const root = document.getElementById('root');
  if (root) root.textContent = 'fixture script ran';
  if (location.pathname === '/home') {
    console.log(
      'QUARN-RELOAD ' +
        JSON.stringify({ path: location.pathname, title: document.title, script: root ? root.textContent : null }),
    );
    return;
  }
  const paths = [
    '/',
    '/index.html',
    '/home',
    '/about',
    '/docs',
    '/img/missing.png',
    '/models/none-shard9',
    '/models/tiny_face_detector_model-shard1',
    '/img/logo-vertical.png',
    '/assets/index-Fx1.css',
    '/img/placeholder.svg',
    '/assets/index-Fx1.js',
    '/wasm/tfjs-backend-wasm-simd.wasm',
  ];
  const out = { origin: location.origin, fetched: {} };
  for (const p of paths) out.fetched[p] = await probe(p);
  const bridge = window.__quarnBridge;
  if (bridge) {
    out.version = await bridge.invoke('plugin:app|version', {}).then(
      (value) => ({ value }),
      (error) => ({ error }),
    );
  }
  out.styled = getComputedStyle(document.body).margin;
  out.wasmStreamed = await WebAssembly.compileStreaming(fetch('/wasm/tfjs-backend-wasm-simd.wasm')).then(
    () => true,
    (e) => String(e),
  );
  console.log('QUARN-RESULT ' + JSON.stringify(out));
  location.assign('/home');
})();
