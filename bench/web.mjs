// Figures of the browser build as a tablet meets it (1024x768, touch):
// navigation to the first frame at CPU throttling x1 and x4 (DevTools
// Emulation.setCPUThrottlingRate; no offline copy, so everything is fetched
// and compiled); frames per second through the mixing lab (a returning
// player's lab_lipstick.play) at pixel ratios 1, 2 and 3, the slowest second
// from the first pour on and the median; the wasm memory after it (it only
// grows, so this is the peak); the gzipped download (build.json).
//   bench/web.sh    (builds the browser version, then runs this)
//   node bench/web.mjs BUILD_WEB_DIR [RUNS]
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve } from '../tools/web/serve.mjs';
import { deviceContext, launchBrowser } from '../tests/web/browser.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const webDir = path.resolve(process.argv[2] || 'build/web');
const runs = Number(process.argv[3] || 3);
const server = await serve({ '/tests/': path.join(here, '../tests'), '/': webDir });
const base = `http://127.0.0.1:${server.address().port}`;
const browser = await launchBrowser();
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

async function firstFrameMs(rate) {
  const ctx = await deviceContext(browser, base, 'tablet', 1, { serviceWorkers: 'block' });
  const page = await ctx.newPage();
  const cdp = await ctx.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate });
  await page.goto('/cosmetics-workshop.html');
  await page.waitForFunction(() => window.cwFirstFrameAt !== undefined, null, { timeout: 120000 });
  const ms = await page.evaluate(() => window.cwFirstFrameAt);
  await ctx.close();
  return ms;
}

async function lab(ratio) {
  const ctx = await deviceContext(browser, base, 'tablet', ratio, { serviceWorkers: 'block' });
  const page = await ctx.newPage();
  await page.addInitScript(() => {
    window.cwSeconds = [];
    let last = 0;
    setInterval(() => {
      const now = window.cwFrames || 0;
      window.cwSeconds.push({ frames: now - last, lab: !!window.cwLabBusy });
      last = now;
    }, 1000);
  });
  page.on('console', (m) => {
    if (/poured/.test(m.text())) page.evaluate(() => { window.cwLabBusy = true; }).catch(() => {});
  });
  await page.goto('/cosmetics-workshop.html?script=/tests/e2e/lab_lipstick.play&max-seconds=240&verbose');
  await page.waitForFunction(() => window.cwFirstFrameAt !== undefined, null, { timeout: 60000 });
  await page.waitForTimeout(500);
  const buffer = await page.evaluate(() => `${Module.canvas.width}x${Module.canvas.height}`);
  await page.waitForFunction(() => window.cwGameStatus !== undefined, null, { timeout: 300000 });
  const r = await page.evaluate(() => ({ status: window.cwGameStatus, seconds: window.cwSeconds,
                                         heap: Module.HEAP8.length }));
  await ctx.close();
  const busy = r.seconds.filter((s) => s.lab).slice(0, -1).map((s) => s.frames);
  return { status: r.status, slowest: Math.min(...busy), median: median(busy), heapMiB: r.heap / 1048576, buffer };
}

try {
  for (const rate of [1, 4]) {
    const ms = [];
    for (let i = 0; i < runs; i++) ms.push(await firstFrameMs(rate));
    console.log(`first frame at CPU x${rate}: median ${Math.round(median(ms))} ms (${ms.map(Math.round).join(', ')})`);
  }
  for (const ratio of [1, 2, 3]) {
    const r = await lab(ratio);
    console.log(`lab at ratio ${ratio} (buffer ${r.buffer}, script status ${r.status}): slowest second ` +
                `${r.slowest} frames, median ${r.median}; wasm memory ${r.heapMiB.toFixed(1)} MiB`);
  }
  const b = JSON.parse(fs.readFileSync(path.join(webDir, 'build.json'), 'utf8'));
  console.log(`download: ${b.total.raw} bytes, ${b.total.gzip} gzipped ` +
              Object.entries(b.sizes).map(([k, s]) => `${k} ${s.gzip}`).join(', '));
} finally {
  await browser.close();
  server.close();
}
