// Release feed for the updater tests: serves <root>/files over HTTPS and plain HTTP on
// 127.0.0.1, prints "<https port> <http port>", logs every request path to <root>/requests.log
// and ends when its standard input closes. Paths under /chunked/ are sent without a length.
import fs from 'node:fs';
import http from 'node:http';
import https from 'node:https';
import path from 'node:path';

const [root, cert, key] = process.argv.slice(2);
const files = path.resolve(root, 'files');

function handle(req, res) {
  const url = new URL(req.url, 'http://127.0.0.1');
  fs.appendFileSync(path.join(root, 'requests.log'), url.pathname + '\n');
  let name = url.pathname;
  const chunked = name.startsWith('/chunked/');
  if (chunked) name = name.slice('/chunked'.length);
  const file = path.resolve(files, '.' + name);
  if (!file.startsWith(files + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
    res.writeHead(404, { 'Content-Type': 'text/plain' });
    res.end('not found');
    return;
  }
  const body = fs.readFileSync(file);
  if (!chunked) {
    res.writeHead(200, { 'Content-Length': body.length, 'Content-Type': 'application/octet-stream' });
    res.end(body);
    return;
  }
  res.writeHead(200, { 'Content-Type': 'application/octet-stream' });
  let offset = 0;
  const next = () => {
    if (offset >= body.length) return res.end();
    res.write(body.subarray(offset, offset + 16384));
    offset += 16384;
    setImmediate(next);
  };
  next();
}

const secure = https.createServer({ cert: fs.readFileSync(cert), key: fs.readFileSync(key) }, handle);
const plain = http.createServer(handle);
secure.listen(0, '127.0.0.1', () => {
  plain.listen(0, '127.0.0.1', () => {
    process.stdout.write(`${secure.address().port} ${plain.address().port}\n`);
  });
});
process.stdin.on('end', () => process.exit(0));
process.stdin.resume();
