// After the browser build links: names the build by its content, so the
// page, its service worker and the offline cache agree on one set of files.
//   node tools/web/pack.mjs BUILD_WEB_DIR
// Writes the icons, favicon.ico and manifest.webmanifest next to the game,
// sw.js with the build's hash and files, the hash and the download's sizes
// into the page, and FILE.gz beside each large file (gzip -9) for servers
// that send pre-compressed files.
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const out = path.resolve(process.argv[2] || 'build/web');
const NAME = 'cosmetics-workshop';
const read = (f) => fs.readFileSync(path.join(out, f));

// The page as emcc wrote it: the line pack fills in is put back first, so a
// second run names the same build.
const BUILD_LINE = /var cwBuild = \{[^\n]*\};/;
const SCRIPT_TAG = new RegExp(`src="${NAME}\\.js(\\?v=[0-9a-f]*)?"`);
const page = read(`${NAME}.html`).toString().replace(BUILD_LINE, "var cwBuild = { version: 'dev', wasm: 1, wasmBytes: 1, data: 1 };")
  .replace(SCRIPT_TAG, `src="${NAME}.js"`);
if (!BUILD_LINE.test(page) || !SCRIPT_TAG.test(page)) throw new Error(`${NAME}.html lacks the build line or the script tag`);

fs.mkdirSync(path.join(out, 'icons'), { recursive: true });
const statics = ['manifest.webmanifest', 'favicon.ico'];
fs.copyFileSync(path.join(here, 'manifest.webmanifest'), path.join(out, 'manifest.webmanifest'));
fs.copyFileSync(path.join(here, 'icons/favicon.ico'), path.join(out, 'favicon.ico'));
for (const f of fs.readdirSync(path.join(here, 'icons')).filter((n) => n.endsWith('.png')).sort()) {
  fs.copyFileSync(path.join(here, 'icons', f), path.join(out, 'icons', f));
  statics.push(`icons/${f}`);
}

const hash = crypto.createHash('sha256');
hash.update(page);
for (const f of [`${NAME}.js`, `${NAME}.wasm`, `${NAME}.data`, ...statics]) hash.update(f).update(read(f));
const version = hash.digest('hex').slice(0, 16);

const gzip = (buf) => zlib.gzipSync(buf, { level: 9 });
const sizes = {};
for (const ext of ['wasm', 'data', 'js']) {
  const raw = read(`${NAME}.${ext}`), packed = gzip(raw);
  fs.writeFileSync(path.join(out, `${NAME}.${ext}.gz`), packed);
  sizes[ext] = { raw: raw.length, gzip: packed.length };
}
const filled = page.replace(BUILD_LINE, `var cwBuild = { version: '${version}', wasm: ${sizes.wasm.gzip}, ` +
  `wasmBytes: ${sizes.wasm.raw}, data: ${sizes.data.gzip} };`).replace(SCRIPT_TAG, `src="${NAME}.js?v=${version}"`);
fs.writeFileSync(path.join(out, `${NAME}.html`), filled);
const html = Buffer.from(filled);
fs.writeFileSync(path.join(out, `${NAME}.html.gz`), gzip(html));
sizes.html = { raw: html.length, gzip: gzip(html).length };

const files = [`${NAME}.html`, ...['js', 'wasm', 'data'].map((e) => `${NAME}.${e}?v=${version}`), ...statics];
const sw = fs.readFileSync(path.join(here, 'sw.js'), 'utf8').replace("'@VERSION@'", `'${version}'`)
  .replace('@FILES@', JSON.stringify(files));
fs.writeFileSync(path.join(out, 'sw.js'), sw);
const total = Object.values(sizes).reduce((a, s) => ({ raw: a.raw + s.raw, gzip: a.gzip + s.gzip }), { raw: 0, gzip: 0 });
fs.writeFileSync(path.join(out, 'build.json'), JSON.stringify({ version, sizes, total }, null, 1) + '\n');
console.log(`browser build ${version}: ${total.raw} bytes, ${total.gzip} gzipped`);
