// The offline copy of one build. tools/web/pack.mjs fills in the build's
// content hash and its files; a new build is a new worker with a new cache,
// and the old cache goes when it takes over. The page asks for every file
// with ?v=HASH, so each page gets the files of its own build.
const VERSION = '@VERSION@';
const CACHE = 'cw-' + VERSION;
const PAGE = 'cosmetics-workshop.html';
const FILES = @FILES@;

self.addEventListener('install', (e) => {
  e.waitUntil(caches.open(CACHE)
    .then((c) => c.addAll(FILES.map((f) => new Request(f, { cache: 'reload' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (e) => {
  e.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('cw-') && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim())
    // A page of an older build (served offline) reloads into this one
    // unless someone is playing.
    .then(() => self.clients.matchAll({ type: 'window' }))
    .then((pages) => pages.forEach((p) => p.postMessage({ cwVersion: VERSION }))));
});

const here = new URL('./', self.location).pathname;

self.addEventListener('fetch', (e) => {
  const req = e.request;
  const url = new URL(req.url);
  if (req.method !== 'GET' || url.origin !== self.location.origin || !url.pathname.startsWith(here)) return;
  const name = url.pathname.slice(here.length);
  if (req.mode === 'navigate' && (name === PAGE || name === '')) {
    // The newest page while online (it names the newest build), past any
    // copy the HTTP cache keeps; without a network the stored one.
    e.respondWith(fetch(req.url, { cache: 'no-cache', credentials: 'same-origin' })
      .catch(() => caches.open(CACHE).then((c) => c.match(PAGE))
      .then((r) => r || Response.error())));
    return;
  }
  const key = url.searchParams.has('v') ? name + url.search : name;
  if (!FILES.includes(key)) return;
  e.respondWith(caches.open(CACHE).then((c) => c.match(key)).then((r) => r || fetch(req)));
});
