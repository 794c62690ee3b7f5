// A small static server for the browser build, on 127.0.0.1 unless told.
//   node tools/web/serve.mjs DIR [PORT] [HOST]   (PORT 0 or none: any free port)
// Prints "serving DIR at http://HOST:PORT/cosmetics-workshop.html". Text and
// the game's files go gzipped to a browser that takes it: FILE.gz when the
// build wrote one (tools/web/pack.mjs), else compressed once and kept.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
  '.play': 'text/plain; charset=utf-8', '.json': 'application/json', '.ico': 'image/x-icon',
  '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml', '.txt': 'text/plain; charset=utf-8',
};
const PACKED = new Set(['.html', '.js', '.mjs', '.wasm', '.data', '.play', '.json', '.webmanifest', '.svg', '.txt']);
const packedCache = new Map();  // path -> { key, body }

// The gzipped body of a file, or null to send it as it is.
function gzipped(file, st) {
  if (!PACKED.has(path.extname(file))) return null;
  const key = `${st.size}:${st.mtimeMs}`;
  const kept = packedCache.get(file);
  if (kept && kept.key === key) return kept.body;
  let body;
  try {
    const pre = fs.statSync(file + '.gz');
    body = pre.mtimeMs >= st.mtimeMs ? fs.readFileSync(file + '.gz') : null;
  } catch {}
  body = body || zlib.gzipSync(fs.readFileSync(file), { level: 9 });
  packedCache.set(file, { key, body });
  return body;
}

// mounts: URL prefix -> folder. Only files inside a mounted folder are served.
export function serve(mounts, port = 0, host = '127.0.0.1') {
  const server = http.createServer((req, res) => {
    let url = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    if (url === '/') url = '/cosmetics-workshop.html';  // the address a parent types
    for (const [prefix, dir] of Object.entries(mounts)) {
      if (!url.startsWith(prefix)) continue;
      const root = path.resolve(dir);
      const file = path.resolve(root, '.' + url.slice(prefix.length - 1));
      if (file !== root && !file.startsWith(root + path.sep)) break;
      fs.stat(file, (err, st) => {
        if (err || !st.isFile()) { res.writeHead(404); res.end('not found'); return; }
        const head = { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
                       'Cache-Control': 'no-cache', 'Vary': 'Accept-Encoding' };
        const body = /\bgzip\b/.test(req.headers['accept-encoding'] || '') ? gzipped(file, st) : null;
        if (body) {
          res.writeHead(200, { ...head, 'Content-Encoding': 'gzip', 'Content-Length': body.length });
          res.end(req.method === 'HEAD' ? undefined : body);
          return;
        }
        res.writeHead(200, { ...head, 'Content-Length': st.size });
        if (req.method === 'HEAD') res.end();
        else fs.createReadStream(file).pipe(res);
      });
      return;
    }
    res.writeHead(404); res.end('not found');
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const dir = process.argv[2] || 'build/web';
  const host = process.argv[4] || '127.0.0.1';
  const server = await serve({ '/': dir }, Number(process.argv[3] || 0), host);
  const { port } = server.address();
  console.log(`serving ${dir} at http://${host}:${port}/cosmetics-workshop.html (Ctrl-C stops)`);
}
