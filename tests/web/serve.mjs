// The built page served over http from this process, as a static host
// serves it (the WebAssembly as application/wasm): for the page's tests and
// the start-up benchmark.
import { createReadStream, existsSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const builtPage = resolve(process.env.QUELLAR_WEB_DIST ?? fileURLToPath(new URL('../../web/dist', import.meta.url)));

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.css': 'text/css',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

// Serves `dist` (the built page unless given) on a free port of 127.0.0.1;
// counts the bytes it sends. `extra` maps a path to a page of its own
// (its HTML text), served beside the folder's files.
export async function serve(dist = builtPage, extra = {}) {
  const server = createServer((request, response) => {
    let path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    if (path.endsWith('/')) path += 'index.html';
    if (extra[path] !== undefined) {
      response.writeHead(200, { 'content-type': types['.html'] }).end(extra[path]);
      return;
    }
    const file = normalize(join(dist, path));
    if (!file.startsWith(dist) || !existsSync(file) || !statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    const size = statSync(file).size;
    served.bytes += size;
    response.writeHead(200, { 'content-type': types[extname(file)] ?? 'application/octet-stream', 'content-length': size });
    createReadStream(file).pipe(response);
  });
  const served = { bytes: 0 };
  server.keepAliveTimeout = 100;
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  const url = `http://127.0.0.1:${server.address().port}/`;
  const stop = () =>
    new Promise((done) => {
      server.closeAllConnections();
      server.close(done);
    });
  return { url, served, stop };
}

