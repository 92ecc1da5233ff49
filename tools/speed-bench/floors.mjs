// The floors of the page measurements, built on the spot with the page's own React: a page with one
// React input, the same with a plain HTML input, and a tap that draws a new view.
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { build } from 'esbuild';

const reactInput = `
import { useState } from 'react';
import { createRoot } from 'react-dom/client';
function Page() {
  const [value, setValue] = useState('');
  return <input name="floor" value={value} onChange={(event) => setValue(event.target.value)} />;
}
createRoot(document.getElementById('root')).render(<Page />);
`;

const reactTap = `
import { useState } from 'react';
import { createRoot } from 'react-dom/client';
function Page() {
  const [view, setView] = useState('first');
  return view === 'first'
    ? <button id="tap" onClick={() => setView('next')}>Next</button>
    : <div><h1 id="next">Next view</h1><button id="back" onClick={() => setView('first')}>Back</button></div>;
}
createRoot(document.getElementById('root')).render(<Page />);
`;

const page = (script) =>
  `<!doctype html><html><head><meta charset="utf-8"><title>floor</title></head><body><div id="root"></div><script src="${script}"></script></body></html>`;

export async function buildFloors(root) {
  const out = mkdtempSync(join(tmpdir(), 'speed-floors-'));
  for (const [name, source] of [
    ['react-input', reactInput],
    ['react-tap', reactTap],
  ]) {
    await build({
      stdin: { contents: source, loader: 'jsx', resolveDir: root },
      bundle: true,
      minify: true,
      jsx: 'automatic',
      define: { 'process.env.NODE_ENV': '"production"' },
      outfile: join(out, `${name}.js`),
      logLevel: 'warning',
    });
    writeFileSync(join(out, `${name}.html`), page(`/${name}.js`));
  }
  writeFileSync(
    join(out, 'html-input.html'),
    '<!doctype html><html><head><meta charset="utf-8"><title>floor</title></head><body><input name="floor"></body></html>',
  );
  return out;
}
