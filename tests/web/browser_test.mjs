// The browser build in a real headless chromium: play scripts passed in the
// page's address, run through the page's own mouse events (the whole mixing lab among
// them); the main menu's colours against the desktop's screenshot of the
// same frame; saved progress surviving a reload; a touch; the canvas on
// resized pages. Prints one line per check, then the figures.
//   node tests/web/browser_test.mjs BUILD_WEB_DIR DESKTOP_GAME
// Exit 0 passed, 1 failed, 77 skipped (chromium cannot start; the reason is
// printed). CW_WEB_KEEP=DIR keeps the browser's menu shot and the touch page.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve } from '../../tools/web/serve.mjs';
import { compareInPage, launchChromium } from './browser.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const [webDir, desktopGame] = process.argv.slice(2).map((p) => path.resolve(p));
const SKIP = 77;
const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'cw-web-'));
let failed = 0;
const check = (ok, name, why = '') => {
  console.log(`${ok ? '[  OK  ]' : '[ FAIL ]'} ${name}${ok ? '' : ': ' + why}`);
  if (!ok) failed++;
};

// Loads the page with a play script and waits for the game to end.
async function play(page, script, lines, maxSeconds = 90) {
  lines.length = 0;
  await page.goto(`/cosmetics-workshop.html?script=${script}&max-seconds=${maxSeconds}`);
  await page.waitForFunction(() => window.cwGameStatus !== undefined, null, { timeout: (maxSeconds + 30) * 1000 });
  return page.evaluate(() => window.cwGameStatus);
}

const demoDir = path.join(here, '../../assets/demo');
// A first run again: the saved progress goes, from a page of the same
// origin that holds no connection to it.
async function clearSavedProgress(page) {
  await page.goto('/tests/web/first_run.play');
  const cleared = await page.evaluate(() => new Promise((done) => {
    const req = indexedDB.deleteDatabase('/libsdl');
    req.onsuccess = () => done('');
    req.onerror = req.onblocked = (e) => done(e.type);
  }));
  if (cleared) throw new Error('saved progress could not be cleared: ' + cleared);
}

const server = await serve({ '/tests/': path.join(here, '..'), '/demo/': demoDir, '/': webDir });
const base = `http://127.0.0.1:${server.address().port}`;
let browser;
try {
  browser = await launchChromium(path.join(tmp, 'profile'), base);
} catch (e) {
  // The first line and what chromium itself printed on stderr.
  const all = e.message.split('\n');
  const why = [all[0], ...all.filter((l) => l.includes('[err]')).slice(0, 5)].join('\n    ');
  console.log(`SKIPPED: the browser tests did not run: chromium cannot start:\n    ${why}`);
  server.close();
  fs.rmSync(tmp, { recursive: true, force: true });
  process.exit(SKIP);
}
const page = browser.context.pages()[0] || (await browser.context.newPage());
await page.goto('/tests/web/first_run.play');
const renderer = await page.evaluate(() => {
  const gl = document.createElement('canvas').getContext('webgl');
  if (!gl) return 'no WebGL: SDL draws in software';
  const info = gl.getExtension('WEBGL_debug_renderer_info');
  return gl.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : gl.RENDERER);
});
console.log(`chromium ${browser.version}, renderer: ${renderer}`);
const lines = [];
page.on('console', (m) => lines.push(m.text()));
page.on('pageerror', (e) => lines.push('page error: ' + e.message));

try {
  // A first run, answered with the mouse, photographed by the game itself.
  const status = await play(page, '/tests/web/first_run.play', lines);
  check(status === 0 && lines.includes('the game ended with status 0'), 'first run script passes',
        lines.slice(-8).join(' | '));
  const firstFrameMs = await page.evaluate(() => window.cwFirstFrameAt);
  const webShot = await page.evaluate(() => Array.from(FS.readFile('/menu.png')));
  if (process.env.CW_WEB_KEEP) fs.writeFileSync(path.join(process.env.CW_WEB_KEEP, 'menu-web.png'), Buffer.from(webShot));
  // Every save has reached the browser's storage before the page goes.
  await page.waitForFunction(() => Module.cwStoredSaves() > 0, null, { timeout: 10000 });

  // The desktop's screenshot of the same frame, headless.
  const deskDir = path.join(tmp, 'desktop');
  fs.mkdirSync(deskDir);
  const run = spawnSync(desktopGame, ['--headless', '--script', path.join(here, 'first_run.play'),
                                      '--prefs', path.join(deskDir, 'prefs')], { cwd: deskDir, encoding: 'utf8' });
  check(run.status === 0, 'desktop run of the same script passes', run.error ? run.error.message : run.stderr);
  if (run.status === 0) {
    const desk = Array.from(fs.readFileSync(path.join(deskDir, 'menu.png')));
    const d = await compareInPage(page, webShot, desk);
    const detail = `size ${d.webSize} vs ${d.deskSize}, mean difference ${d.meanDiff.toFixed(2)}, ` +
                   `histogram distance ${d.histDistance.toFixed(3)}`;
    check(d.sameSize && d.meanDiff < 10 && d.histDistance < 0.15,
          `main menu colours match the desktop screenshot (${detail})`, detail);
  }

  // The page again: the answers come back from the browser's storage.
  const again = await play(page, '/tests/web/later_run.play', lines);
  check(again === 0, 'saved progress survives a reload', lines.slice(-8).join(' | '));

  // Damaged in the browser's storage: kept aside, the game starts afresh.
  const dir = '/libsdl/CosmeticsWorkshop/CosmeticsWorkshop';
  await page.evaluate((d) => new Promise((done) => {
    FS.writeFile(d + '/prefs.json', '{"ConsentSet": 0, "Priv');
    FS.syncfs(false, done);
  }), dir);
  const damaged = await play(page, '/tests/web/damaged_prefs.play', lines);
  const kept = await page.evaluate((d) => FS.readdir(d), dir);
  const said = lines.some((l) => l.includes('kept as ' + dir + '/prefs.json.corrupt, starting with empty prefs'));
  check(damaged === 0 && said && kept.includes('prefs.json.corrupt'), 'damaged saved progress is kept aside',
        `files ${kept.join(' ')} | ` + lines.slice(-6).join(' | '));

  await clearSavedProgress(page);
  // A returning player from the main menu through the whole mixing lab, with
  // the mouse as on the desktop (the demo tour of every scene runs at the
  // real clock for minutes; CW_WEB_E2E=1 plays every road).
  const lab = await play(page, '/tests/e2e/lab_lipstick.play', lines, 240);
  check(lab === 0, 'the menus and the mixing lab play through', lines.filter((l) => l.startsWith('script:')).concat(lines.slice(-4)).join(' | '));

  // A finger, not the mouse: the first question's "no" button, tapped on the
  // touch screen until the answer is saved.
  await clearSavedProgress(page);
  await page.goto('/cosmetics-workshop.html');
  await page.waitForFunction(() => window.cwFirstFrameAt !== undefined, null, { timeout: 30000 });
  const saved = () => page.evaluate(() => {
    try {
      return new TextDecoder().decode(FS.readFile('/libsdl/CosmeticsWorkshop/CosmeticsWorkshop/prefs.json'));
    } catch (e) { return ''; }
  });
  // The panel slides in first; a tap while it moves may meet the other button.
  await page.waitForTimeout(6000);
  let prefs = '';
  for (let i = 0; i < 20 && !/"ConsentSet":\s*0/.test(prefs); i++) {
    await page.waitForTimeout(500);
    await page.touchscreen.tap(837, 585);
    prefs = await saved();
  }
  if (process.env.CW_WEB_KEEP) await page.screenshot({ path: path.join(process.env.CW_WEB_KEEP, 'touch.png') });
  check(/"ConsentSet":\s*0/.test(prefs), 'a touch answers the first question', `saved: ${(prefs || 'nothing').replace(/\s+/g, ' ')}`);

  // The browser's languages choose the grown-ups' texts and the page's own messages.
  const german = await browser.context.newPage();
  await german.addInitScript(() => Object.defineProperty(navigator, 'languages', { get: () => ['de-AT', 'en'] }));
  const germanLines = [];
  german.on('console', (m) => germanLines.push(m.text()));
  await german.goto('/cosmetics-workshop.html?script=/tests/web/languages.play&max-seconds=30&verbose');
  const pageLang = await german.evaluate(() => document.documentElement.lang);
  await german.waitForFunction(() => window.cwGameStatus !== undefined, null, { timeout: 60000 });
  const germanStatus = await german.evaluate(() => window.cwGameStatus);
  check(pageLang === 'de' && germanStatus === 0, "the browser's languages choose the texts",
        `page language ${pageLang}, status ${germanStatus} | ` + germanLines.slice(-4).join(' | '));
  await german.close();

  // CW_WEB_E2E=1: the desktop's play scripts too, each from its own start;
  // not those on fixture assets (the page holds the game's assets) nor those
  // waiting for the sound log, which only the silent headless sound writes.
  if (process.env.CW_WEB_E2E) {
    const e2e = path.join(here, '../e2e');
    for (const name of fs.readdirSync(e2e).filter((f) => f.endsWith('.play')).sort()) {
      const text = fs.readFileSync(path.join(e2e, name), 'utf8');
      if (/^# assets: /m.test(text) || /log "audio: /.test(text)) continue;
      await clearSavedProgress(page);
      const st = await play(page, `/tests/e2e/${name}`, lines, 600);
      check(st === 0, `e2e ${name} in the browser`, lines.filter((l) => l.startsWith('script:')).join(' | '));
    }
  }

  // Figures: the main menu without a script, idle for three seconds.
  await page.goto('/cosmetics-workshop.html');
  await page.waitForFunction(() => window.cwFirstFrameAt !== undefined, null, { timeout: 30000 });
  const fps = await page.evaluate(() => new Promise((done) => {
    const f0 = window.cwFrames, t0 = performance.now();
    setTimeout(() => done((window.cwFrames - f0) * 1000 / (performance.now() - t0)), 3000);
  }));
  const heap = await page.evaluate(() => Module.HEAP8.length);

  // Turned and resized: the canvas follows as the largest centred 3:2 box.
  for (const [w, h] of [[900, 900], [1000, 500], [800, 1200]]) {
    await page.setViewportSize({ width: w, height: h });
    const want = { width: Math.min(w, Math.floor(h * 1.5)) };
    want.height = Math.floor(want.width / 1.5);
    let r = {};
    for (let i = 0; i < 50 && r.width !== want.width; i++) {
      await page.waitForTimeout(40);
      r = await page.evaluate(() => Module.canvas.getBoundingClientRect().toJSON());
    }
    const centred = Math.abs(r.left - (w - r.width) / 2) <= 1 && Math.abs(r.top - (h - r.height) / 2) <= 1;
    check(r.width === want.width && r.height === want.height && centred, `canvas fits a ${w}x${h} page at 3:2`,
          `canvas ${r.width}x${r.height} at ${r.left},${r.top}`);
  }
  console.log(`figures: first frame ${Math.round(firstFrameMs)} ms after page load; ` +
              `main menu ${fps.toFixed(1)} frames/s; wasm heap ${(heap / 1048576).toFixed(1)} MiB`);
} catch (e) {
  check(false, 'browser run', e.message.split('\n')[0] + ' | ' + lines.slice(-8).join(' | '));
} finally {
  await browser.context.close();
  server.close();
  fs.rmSync(tmp, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);
