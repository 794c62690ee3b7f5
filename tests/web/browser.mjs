// Debian's chromium (found on PATH, never downloaded) driven by
// playwright-core, headless, in a new empty profile.
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import path from 'node:path';

const FLAGS = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
               '--disable-component-update', '--disable-sync'];
// Without a GPU the canvas still draws: chromium's own software renderer.
const SOFTWARE = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'];

function findChromium() {
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {}
  }
  throw new Error('no chromium on PATH');
}

export async function launchChromium(profile, baseURL) {
  const modules = process.env.CW_WEB_NODE_MODULES;
  const { chromium } = createRequire(path.join(modules, 'x.js'))('playwright-core');
  const executablePath = findChromium();
  const context = await chromium.launchPersistentContext(profile, {
    executablePath, headless: true, args: [...FLAGS, ...SOFTWARE], baseURL,
    viewport: { width: 1200, height: 800 }, hasTouch: true, timeout: 30000,
  });
  const version = context.browser() ? context.browser().version() : 'unknown';
  return { context, version };
}

// A plain browser for many small contexts (each its own screen size, pixel
// ratio and storage); extra chromium switches in args.
export async function launchBrowser(args = []) {
  const modules = process.env.CW_WEB_NODE_MODULES;
  const { chromium } = createRequire(path.join(modules, 'x.js'))('playwright-core');
  const browser = await chromium.launch({ executablePath: findChromium(), headless: true,
                                          args: [...FLAGS, ...SOFTWARE, ...args], timeout: 30000 });
  return browser;
}

// A tablet or phone held in landscape, touch only, at a pixel ratio.
export const DEVICES = { tablet: { width: 1024, height: 768 }, phone: { width: 844, height: 390 } };
export async function deviceContext(browser, baseURL, device, ratio, extra = {}) {
  return browser.newContext({ baseURL, viewport: { ...DEVICES[device] }, deviceScaleFactor: ratio,
                              hasTouch: true, isMobile: true, serviceWorkers: 'allow', ...extra });
}

// The game's point (fx, fy as fractions of its canvas) in page pixels.
export async function canvasPoint(page, fx, fy) {
  const r = await page.evaluate(() => Module.canvas.getBoundingClientRect().toJSON());
  return { x: r.left + fx * r.width, y: r.top + fy * r.height };
}

// Both PNGs decoded by the page, reduced to a grid of 60 by 40 cells: the
// mean channel difference (0..255) and the distance of their colour
// histograms (4 levels a channel; 0 same, 2 nothing shared). The two runs
// photograph the same game time, but the browser's frames fall at other
// moments, so the pulsing play button differs a little (seen: mean up to 5.2,
// histogram up to 0.07); swapped red and blue give 24 and 0.44.
export async function compareInPage(page, webPng, deskPng) {
  return page.evaluate(async ([a, b]) => {
    const decode = async (bytes) => createImageBitmap(new Blob([new Uint8Array(bytes)], { type: 'image/png' }));
    const cells = (img) => {
      const c = new OffscreenCanvas(60, 40);
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0, 60, 40);
      return g.getImageData(0, 0, 60, 40).data;
    };
    const [wa, db] = [await decode(a), await decode(b)];
    const [x, y] = [cells(wa), cells(db)];
    const bin = (p, i) => (p[i] >> 6) * 16 + (p[i + 1] >> 6) * 4 + (p[i + 2] >> 6);
    const hx = new Array(64).fill(0), hy = new Array(64).fill(0);
    let sum = 0;
    for (let i = 0; i < x.length; i += 4) {
      sum += (Math.abs(x[i] - y[i]) + Math.abs(x[i + 1] - y[i + 1]) + Math.abs(x[i + 2] - y[i + 2])) / 3;
      hx[bin(x, i)]++;
      hy[bin(y, i)]++;
    }
    const n = x.length / 4;
    const histDistance = hx.reduce((acc, v, k) => acc + Math.abs(v - hy[k]), 0) / n;
    return { sameSize: wa.width === db.width && wa.height === db.height, webSize: `${wa.width}x${wa.height}`,
             deskSize: `${db.width}x${db.height}`, meanDiff: sum / n, histDistance };
  }, [webPng, deskPng]);
}
