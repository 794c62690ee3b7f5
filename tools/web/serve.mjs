// A small static server on 127.0.0.1 for the browser build.
//   node tools/web/serve.mjs DIR [PORT]   (PORT 0 or none: any free port)
// Prints "serving DIR at http://127.0.0.1:PORT/cosmetics-workshop.html".
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
  '.play': 'text/plain; charset=utf-8', '.json': 'application/json',
};

// mounts: URL prefix -> folder. Only files inside a mounted folder are served.
export function serve(mounts, port = 0) {
  const server = http.createServer((req, res) => {
    const url = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    for (const [prefix, dir] of Object.entries(mounts)) {
      if (!url.startsWith(prefix)) continue;
      const root = path.resolve(dir);
      const file = path.resolve(root, '.' + url.slice(prefix.length - 1));
      if (file !== root && !file.startsWith(root + path.sep)) break;
      fs.stat(file, (err, st) => {
        if (err || !st.isFile()) { res.writeHead(404); res.end('not found'); return; }
        res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
                             'Content-Length': st.size, 'Cache-Control': 'no-cache' });
        fs.createReadStream(file).pipe(res);
      });
      return;
    }
    res.writeHead(404); res.end('not found');
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const dir = process.argv[2] || 'build/web';
  const server = await serve({ '/': dir }, Number(process.argv[3] || 0));
  const { port } = server.address();
  console.log(`serving ${dir} at http://127.0.0.1:${port}/cosmetics-workshop.html (Ctrl-C stops)`);
}
