// A static server for the site folder, on the loopback address only.
//   node web/serve.mjs FOLDER [PORT] [EXTRA_SCRIPTS_FOLDER]
// Any static server works for the site; this one is here so nothing else
// needs installing. Paths outside the folder are refused.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.css': 'text/css', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json', '.script': 'text/plain; charset=utf-8', '.png': 'image/png',
};

async function fileIn(root, urlPath) {
  const path = normalize(join(root, decodeURIComponent(urlPath)));
  if (path !== root && !path.startsWith(root + sep)) return null;
  try {
    const info = await stat(path);
    return info.isDirectory() ? fileIn(root, urlPath.replace(/\/?$/, '/index.html')) : path;
  } catch {
    return null;
  }
}

// Resolves to the listening server. Scripts missing from the site are looked
// for in extraScripts (the tests' own).
export function serve(folder, port = 0, extraScripts = null) {
  const root = resolve(folder);
  const server = createServer(async (request, response) => {
    const urlPath = new URL(request.url, 'http://localhost').pathname;
    let path = null;
    try {
      path = await fileIn(root, urlPath);
      if (!path && extraScripts && urlPath.startsWith('/scripts/'))
        path = await fileIn(resolve(extraScripts), urlPath.slice('/scripts'.length));
    } catch {
      path = null;  // a malformed escape
    }
    const method = request.method;
    if (!path || (method !== 'GET' && method !== 'HEAD')) {
      response.writeHead(path ? 405 : 404).end();
      return;
    }
    const body = await readFile(path);
    response.writeHead(200, { 'Content-Type': TYPES[extname(path)] || 'application/octet-stream',
                              'Content-Length': body.length, 'Cache-Control': 'no-cache' });
    response.end(method === 'HEAD' ? undefined : body);
  });
  return new Promise((done) => server.listen(port, '127.0.0.1', () => done(server)));
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [folder, port = '8080', extra = null] = process.argv.slice(2);
  const server = await serve(folder, Number(port), extra);
  console.log(`Serving ${resolve(folder)} on http://127.0.0.1:${server.address().port}/`);
}
