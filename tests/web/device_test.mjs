// The browser build as a family meets it on a tablet (1024x768) or a phone
// (844x390), touch only, at pixel ratios 1, 2 and 3: the canvas at load,
// turned and turned back; the grown-ups' text large enough on a phone; a
// tap answering the first question where it is drawn; the same without WebGL; sound resumed by a touch; a second finger
// while a first rests; installing and playing offline; a new build taking
// over the offline copy; the messages when the game cannot start.
//   node tests/web/device_test.mjs BUILD_WEB_DIR
// Exit 0 passed, 1 failed, 77 skipped (chromium cannot start). CW_WEB_KEEP=DIR
// keeps a screenshot of every device at every ratio and turn.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve } from '../../tools/web/serve.mjs';
import { canvasPoint, deviceContext, launchBrowser } from './browser.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const webDir = path.resolve(process.argv[2]);
const keep = process.env.CW_WEB_KEEP;
const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'cw-device-'));
let failed = 0;
const check = (ok, name, why = '') => {
  console.log(`${ok ? '[  OK  ]' : '[ FAIL ]'} ${name}${ok ? '' : ': ' + why}`);
  if (!ok) failed++;
};
const PREFS = '/libsdl/CosmeticsWorkshop/CosmeticsWorkshop/prefs.json';
const NO = [837 / 1200, 585 / 800];  // the first question's "No", as a fraction of the canvas
const REST = [0.12, 0.88];           // an empty spot of the question's card
const PAGE_BG = [0x3b, 0x1f, 0x3a];

const mounts = { '/': webDir };  // switched to another build below
const server = await serve(mounts);
const base = `http://127.0.0.1:${server.address().port}`;
let browser;
try {
  // A resumed sound then needs a real gesture, as on a device.
  browser = await launchBrowser(['--autoplay-policy=user-gesture-required']);
} catch (e) {
  console.log(`SKIPPED: the device tests did not run: chromium cannot start:\n    ${e.message.split('\n')[0]}`);
  server.close();
  process.exit(77);
}

async function firstFrame(page, url = '/cosmetics-workshop.html') {
  await page.goto(url);
  await page.waitForFunction(() => window.cwFirstFrameAt !== undefined, null, { timeout: 60000 });
}

// The canvas fills the largest centred 3:2 box of the page and its buffer is
// that box times the ratio (1 for software drawing; SDL keeps the ratio as a
// float, so a pixel either way). Waits for it a moment.
async function fitted(page, software) {
  let s;
  for (let i = 0; i < 60; i++) {
    s = await page.evaluate(() => {
      const c = Module.canvas, r = c.getBoundingClientRect();
      return { left: r.left, top: r.top, width: r.width, height: r.height, bufW: c.width, bufH: c.height,
               dpr: Module.cwRealRatio(), budget: Module.cwPixelBudget, pageW: innerWidth, pageH: innerHeight };
    });
    const w = Math.floor(Math.min(s.pageW, s.pageH * 1.5)), h = Math.floor(w / 1.5);
    // The ratio, within the memory's pixel budget.
    const k = software ? 1 : Math.min(s.dpr, Math.sqrt(s.budget / (w * h)));
    s.ok = s.width === w && s.height === h && Math.abs(s.left - (s.pageW - w) / 2) <= 1 &&
           Math.abs(s.top - (s.pageH - h) / 2) <= 1 && Math.abs(s.bufW - w * k) < 1.01 && Math.abs(s.bufH - h * k) < 1.01;
    if (s.ok) break;
    await page.waitForTimeout(50);
  }
  // The budget leaves a phone at ratio 3 its every pixel.
  if (!software && s.dpr === 3 && s.pageW === 844) s.ok = s.ok && s.bufW === 3 * s.width;
  s.text = `page ${s.pageW}x${s.pageH} at ratio ${s.dpr}: canvas ${s.width}x${s.height} at ${s.left},${s.top}, ` +
           `buffer ${s.bufW}x${s.bufH}`;
  return s;
}

// The picture reaches the canvas's far corner (not the page's colour there):
// a picture drawn into part of its buffer leaves that corner empty.
async function drawnToTheCorner(page, name) {
  const png = await page.screenshot();
  if (keep) fs.writeFileSync(path.join(keep, `${name}.png`), png);
  const at = await canvasPoint(page, 0.985, 0.975);
  const px = await page.evaluate(async ([bytes, x, y]) => {
    const img = await createImageBitmap(new Blob([new Uint8Array(bytes)], { type: 'image/png' }));
    const c = new OffscreenCanvas(img.width, img.height), g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const k = img.width / innerWidth;
    return Array.from(g.getImageData(Math.floor(x * k), Math.floor(y * k), 1, 1).data);
  }, [Array.from(png), at.x, at.y]);
  const far = px.slice(0, 3).reduce((a, v, i) => a + Math.abs(v - PAGE_BG[i]), 0) > 30 && px.slice(0, 3).some((v) => v > 8);
  return { far, px };
}

// How large the consent question's lines are drawn, in CSS pixels: the
// distance between the tops of its first two lines is 1.3 font sizes.
const QUESTION = [0.271, 0.937, 0.21, 0.42];  // its box, as fractions of the canvas
async function questionSize(page) {
  const png = await page.screenshot();
  const [a, b] = [await canvasPoint(page, QUESTION[0], QUESTION[2]), await canvasPoint(page, QUESTION[1], QUESTION[3])];
  return page.evaluate(async ([bytes, a, b]) => {
    const img = await createImageBitmap(new Blob([new Uint8Array(bytes)], { type: 'image/png' }));
    const c = new OffscreenCanvas(img.width, img.height), g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const k = img.width / innerWidth, x0 = Math.floor(a.x * k), y0 = Math.floor(a.y * k);
    const d = g.getImageData(x0, y0, Math.floor((b.x - a.x) * k), Math.floor((b.y - a.y) * k));
    const inked = [];
    for (let y = 0; y < d.height; y++) {
      let n = 0;
      for (let x = 0; x < d.width; x++) {
        const i = 4 * (y * d.width + x);
        if (d.data[i] + d.data[i + 1] + d.data[i + 2] < 3 * 140) n++;
      }
      inked.push(n > 0);
    }
    const lines = [];  // [top, bottom] of each run of inked rows
    inked.forEach((on, y) => {
      if (on && (y === 0 || !inked[y - 1])) lines.push([y, y]);
      if (on) lines[lines.length - 1][1] = y;
    });
    if (lines.length < 2) return { lines: lines.length };
    return { lines: lines.length, fontCss: (lines[1][0] - lines[0][0]) / k / 1.3, inkCss: (lines[0][1] - lines[0][0] + 1) / k };
  }, [Array.from(png), a, b]);
}

const saved = (page) => page.evaluate((f) => {
  try { return new TextDecoder().decode(FS.readFile(f)); } catch (e) { return ''; }
}, PREFS);

// Taps "No" until the answer is saved (the panel slides in first).
async function answerNo(page) {
  await page.waitForTimeout(6000);
  let prefs = '';
  for (let i = 0; i < 20 && !/"ConsentSet":\s*0/.test(prefs); i++) {
    const p = await canvasPoint(page, ...NO);
    await page.touchscreen.tap(p.x, p.y);
    await page.waitForTimeout(400);
    prefs = await saved(page);
  }
  return prefs;
}

async function deviceRun(device, ratio, { software = false, tap = false, sound = false, measure = false } = {}) {
  const ctx = await deviceContext(browser, base, device, ratio);
  const page = await ctx.newPage();
  const name = `${device} at ratio ${ratio}${software ? ' without WebGL' : ''}`;
  if (software) {
    await page.addInitScript(() => {
      const real = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (type, ...rest) {
        return /webgl/.test(type) ? null : real.call(this, type, ...rest);
      };
    });
  }
  try {
    await firstFrame(page);
    const { width, height } = page.viewportSize();
    for (const [turn, size] of [['at load', { width, height }], ['turned', { width: height, height: width }],
                                ['turned back', { width, height }]]) {
      await page.setViewportSize(size);
      const s = await fitted(page, software);
      await page.waitForTimeout(300);  // a frame drawn at the new size
      const d = await drawnToTheCorner(page, `${device}-${ratio}${software ? '-software' : ''}-${turn.replace(' ', '-')}`);
      check(s.ok && d.far, `${name} ${turn}: the canvas fills its 3:2 box, sharp and whole`,
            `${s.text}; far corner ${d.px}`);
    }
    if (sound) {
      const before = await page.evaluate(async () => {
        const a = Module.SDL2 && Module.SDL2.audioContext;
        if (!a) return 'no audio context';
        await a.suspend();
        await new Promise((r) => setTimeout(r, 300));
        return a.state;
      });
      await page.touchscreen.tap(20, 20);  // on the bar, away from the game
      const after = await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', null,
                                               { timeout: 3000 }).then(() => 'running', () => 'still suspended');
      check(before === 'suspended' && after === 'running', `${name}: a touch resumes suspended sound`,
            `before the touch ${before}, after it ${after}`);
    }
    if (measure) {
      await page.waitForTimeout(6000);  // the question slides in
      const m = await questionSize(page);
      console.log(`         ${name}: the consent question drawn ${JSON.stringify(m)} (CSS px)`);
      check(m.fontCss >= 14, `${name}: the grown-ups' text is at least 14 CSS pixels`, JSON.stringify(m));
    }
    if (tap) {
      const prefs = await answerNo(page);
      check(/"ConsentSet":\s*0/.test(prefs), `${name}: a tap on "No" answers the first question`,
            `saved: ${(prefs || 'nothing').replace(/\s+/g, ' ')}`);
    }
  } catch (e) {
    check(false, name, e.message.split('\n')[0]);
  } finally {
    await ctx.close();
  }
}

// With multi-touch off (the menus), a finger resting on the card for a
// while, then a second finger pressing "No" and sliding a little.
async function secondFinger() {
  const ctx = await deviceContext(browser, base, 'tablet', 2);
  const page = await ctx.newPage();
  try {
    await firstFrame(page);
    await page.waitForTimeout(6000);
    const cdp = await ctx.newCDPSession(page);
    const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
    const rest = await canvasPoint(page, ...REST), no = await canvasPoint(page, ...NO);
    const palm = (dx) => ({ x: rest.x + dx, y: rest.y, id: 1 });
    await touch('touchStart', [palm(0)]);
    for (let i = 0; i < 10; i++) {
      await page.waitForTimeout(100);
      await touch('touchMove', [palm(i % 2)]);
    }
    await touch('touchStart', [palm(0), { x: no.x, y: no.y, id: 2 }]);
    for (const dx of [3, 6, 9]) {
      await page.waitForTimeout(60);
      await touch('touchMove', [palm(0), { x: no.x + dx, y: no.y, id: 2 }]);
    }
    await touch('touchEnd', []);
    await page.waitForTimeout(1000);
    const prefs = await saved(page);
    check(/"ConsentSet":\s*0/.test(prefs), 'a second finger answers while a first one rests on the screen',
          `saved: ${(prefs || 'nothing').replace(/\s+/g, ' ')}`);
  } catch (e) {
    check(false, 'a second finger while a first rests', e.message.split('\n')[0]);
  } finally {
    await ctx.close();
  }
}

// A copy of the build that differs from it, packed as a build of its own.
function anotherBuild(name) {
  const dir = path.join(tmp, name);
  fs.cpSync(webDir, dir, { recursive: true });
  fs.appendFileSync(path.join(dir, 'cosmetics-workshop.html'), `<!-- build ${name} -->\n`);
  execFileSync('node', [path.join(here, '../../tools/web/pack.mjs'), dir]);
  return { dir, version: JSON.parse(fs.readFileSync(path.join(dir, 'build.json'), 'utf8')).version };
}

// The build the page runs and the offline caches: ok once the page runs
// `version` with only its cache left (waits up to 20 s for that; the page
// may reload meanwhile).
async function runningBuild(page, version) {
  let now = {};
  for (let i = 0; i < 200 && !now.ok; i++) {
    if (i) await page.waitForTimeout(100);
    now = await page.evaluate(async () => ({ version: cwBuild.version, keys: (await caches.keys()).join() }))
      .catch(() => now);
    now.ok = now.version === version && now.keys === `cw-${version}`;
  }
  return { ...now, want: version };
}

// Installable (manifest, icons, favicon), the service worker's cache, a
// reload without network, and new builds taking over.
async function offline() {
  const ctx = await deviceContext(browser, base, 'tablet', 2);
  const page = await ctx.newPage();
  try {
    await firstFrame(page);
    const inst = await page.evaluate(async () => {
      const m = await (await fetch('manifest.webmanifest')).json();
      const icons = await Promise.all(m.icons.map(async (i) => {
        const r = await fetch(i.src);
        const img = await createImageBitmap(await r.blob());
        return `${i.sizes}/${i.purpose}/${img.width}`;
      }));
      const fav = await fetch('favicon.ico');
      return { orientation: m.orientation, short: m.short_name, icons, favicon: `${fav.status} ${fav.headers.get('content-type')}` };
    });
    const wanted = ['192x192/any/192', '512x512/any/512', '512x512/maskable/512'];
    check(inst.orientation === 'landscape' && inst.short && wanted.every((w) => inst.icons.includes(w)) &&
          inst.favicon === '200 image/x-icon', 'installable: the manifest, its icons and the favicon',
          JSON.stringify(inst));
    const cached = await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller) {
        await new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r, { once: true }));
      }
      const keys = await caches.keys();
      const files = keys.length ? (await (await caches.open(keys[0])).keys()).map((r) => r.url.replace(/^.*\//, '')) : [];
      return { keys, files, version: cwBuild.version };
    });
    const four = ['cosmetics-workshop.html', 'cosmetics-workshop.js', 'cosmetics-workshop.wasm', 'cosmetics-workshop.data']
      .map((f) => (f.endsWith('.html') ? f : `${f}?v=${cached.version}`));
    check(cached.keys.length === 1 && cached.keys[0] === `cw-${cached.version}` && four.every((f) => cached.files.includes(f)),
          'the service worker keeps this build\'s files', JSON.stringify(cached));
    // Another build on the same address: the next visit runs it, and its
    // cache replaces the old one, with no check asked for.
    const b = anotherBuild('b');
    mounts['/'] = b.dir;
    await firstFrame(page);
    let now = await runningBuild(page, b.version);
    check(now.ok, 'the next visit runs a new build and its cache replaces the old one', JSON.stringify(now));

    // One more, opened in a second tab while that page is open and
    // untouched: its worker takes over both, and the first page reloads
    // into it.
    const c = anotherBuild('c');
    mounts['/'] = c.dir;
    const second = await ctx.newPage();
    await firstFrame(second);
    now = await runningBuild(page, c.version);
    await second.close();
    check(now.ok, 'an untouched page reloads into a new build that took over', JSON.stringify(now));

    // A page someone has touched stays as it is: the new build waits for
    // the next visit.
    const rest = await canvasPoint(page, ...REST);
    await page.touchscreen.tap(rest.x, rest.y);
    const d = anotherBuild('d');
    mounts['/'] = d.dir;
    const third = await ctx.newPage();
    await firstFrame(third);
    await third.waitForFunction((v) => navigator.serviceWorker.controller &&
      navigator.serviceWorker.controller.scriptURL.endsWith(`?v=${v}`), d.version, { timeout: 20000 });
    await page.waitForTimeout(1000);  // time for a reload that must not come
    const kept = await page.evaluate(() => cwBuild.version);
    await third.close();
    check(kept === c.version, 'a page in play is not reloaded when a new build takes over',
          `page ${kept}, was ${c.version}, new ${d.version}`);

    await ctx.setOffline(true);
    await firstFrame(page, '/cosmetics-workshop.html');
    const shown = await page.evaluate(() => cwBuild.version);
    check(shown === d.version, 'a reload without network reaches the first frame of the build kept', shown);
  } catch (e) {
    check(false, 'installable and offline', e.message.split('\n')[0]);
  } finally {
    mounts['/'] = webDir;
    await ctx.setOffline(false).catch(() => {});
    await ctx.close();
  }
}

// What a parent reads when the game cannot start.
async function failures() {
  const cases = [
    ['no WebAssembly', /WebAssembly/, (p) => p.addInitScript(() => { delete window.WebAssembly; })],
    ['the data download cut', /could not be downloaded/, (p) => p.route(/\.data(\?|$)/, (r) => r.abort('connectionreset'))],
    ['the wasm download failing', /could not be downloaded/, (p) => p.route(/\.wasm(\?|$)/, (r) => r.abort('failed'))],
    ['opened as a file', /opened as a file/, null, `file://${webDir}/cosmetics-workshop.html`],
  ];
  for (const [name, want, prepare, url] of cases) {
    const ctx = await deviceContext(browser, base, 'phone', 2, { serviceWorkers: 'block' });
    const page = await ctx.newPage();
    try {
      if (prepare) await prepare(page);
      await page.goto(url || '/cosmetics-workshop.html');
      await page.waitForFunction(() => window.cwProblemShown, null, { timeout: 20000 });
      const shown = await page.evaluate(() => ({
        text: document.getElementById('problem').textContent,
        visible: document.getElementById('problem').getBoundingClientRect().height > 0,
        bar: document.getElementById('bar').getBoundingClientRect().height,
      }));
      check(want.test(shown.text) && shown.visible && shown.bar === 0, `${name}: the page says so in place of the bar`,
            JSON.stringify(shown));
    } catch (e) {
      check(false, `${name}: the page says so`, e.message.split('\n')[0]);
    } finally {
      await ctx.close();
    }
  }
}

try {
  // Three at a time: each waits seconds for its panel.
  await Promise.all([deviceRun('tablet', 1), deviceRun('tablet', 2, { tap: true, sound: true }),
                     deviceRun('tablet', 3)]);
  await Promise.all([deviceRun('phone', 1), deviceRun('phone', 2), deviceRun('phone', 3, { tap: true, measure: true })]);
  await Promise.all([deviceRun('tablet', 2, { software: true, tap: true }), secondFinger(), failures()]);
  await offline();
} finally {
  await browser.close();
  server.close();
  fs.rmSync(tmp, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);
