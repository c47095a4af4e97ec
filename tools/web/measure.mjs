// The browser build's figures, measured in Debian's chromium at a phone's size
// (390 x 844 CSS px, scale 3, touch), without and with a 4x CPU slowdown, as the
// median of 3 runs each, and printed as a table:
//   - the first load: every file the page fetches until the menu has settled, raw
//     and gzipped (level 9), by file; the service worker is kept out of it (it
//     fetches the rest of the site after the first load);
//   - time from navigation to the first frame drawn (the backend's
//     performance.mark 'hexfill-first-frame') and to the first frame that shows a
//     sprite's image ('hexfill-first-sprite': the boot screen's title);
//   - frames per second and frames over 25 ms while a piece is dragged for 5 s
//     (requestAnimationFrame intervals, the game draws in those callbacks);
//   - JS heap in use (DevTools Runtime.getHeapUsage) and the wasm memory.
// Each run is a first visit (a new browser context, nothing cached), after a few
// uncounted loads that wake the browser itself (warmUp).
//     node tools/web/measure.mjs [--site DIR] [--runs N]
import { gzipSync } from 'node:zlib';
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import { SITE, PHONE, CHROMIUM_ARGS, serveSite, launchBrowser, openPhone, sleep } from '../../tests/web/harness.mjs';

const { values: options } = parseArgs({
  options: { site: { type: 'string', default: SITE }, runs: { type: 'string', default: '3' } },
});
const RUNS = Number(options.runs);
const SETTINGS = [{ label: 'no slowdown', rate: 1 }, { label: '4x CPU slowdown', rate: 4 }];
const DRAG_SECONDS = 5;
const LONG_FRAME_MS = 25;
const KB = 1024;

const gzipped = (bytes) => gzipSync(bytes, { level: 9 }).length;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Every file the page gets from the server, by path.
function recordLoads(page, origin) {
  const names = new Set();
  page.on('response', (response) => {
    const url = new URL(response.url());
    if (url.origin !== origin || response.status() !== 200) return;
    names.add(decodeURIComponent(url.pathname.slice(1)) || 'index.html');
  });
  return names;
}

// The files' sizes, raw and gzipped, worked out once the runs are over so that the
// gzipping never competes with a page being measured. The server sends each file as it is
// on disk, so the sizes are the file's (a response whose body went straight into an image
// bitmap keeps no copy for DevTools to hand back).
function sizesOf(names, dir) {
  return new Map([...names].map((name) => {
    const bytes = readFileSync(join(dir, name));
    return [name, { raw: bytes.length, gzip: gzipped(bytes) }];
  }));
}

async function settledMenu(game, files) {
  await game.waitForScene('Menu');
  await game.waitUntil('the menu\'s entrance', async () => (await game.state()).time >= 2.4);
  let count = -1;
  while (count !== files.size) {  // no new file for half a second
    count = files.size;
    await sleep(500);
  }
}

// The browser's frame intervals while the finger circles with a piece for `seconds`.
async function dragFrames(game, seconds) {
  await game.openFirstLevel();
  await game.wait(1.5);  // the pieces rise into the tray
  await game.waitForSteady('MastCubesGroup/MastCube0');
  const start = await game.pieceAnchor(0);
  const centre = { x: start.clientX, y: start.clientY - 150 };
  await game.touch('touchStart', { x: start.clientX, y: start.clientY });
  await game.frames(2);
  await game.evaluate(() => {
    const times = (window.hexfillFrameTimes = []);
    const record = (t) => {
      times.push(t);
      if (window.hexfillFrameTimes === times) requestAnimationFrame(record);
    };
    requestAnimationFrame(record);
  });
  const began = Date.now();
  while (Date.now() - began < seconds * 1000) {
    const angle = ((Date.now() - began) / 1000) * Math.PI;
    await game.touch('touchMove', { x: centre.x + 90 * Math.cos(angle), y: centre.y + 90 * Math.sin(angle) });
    await sleep(8);
  }
  const times = await game.evaluate(() => {
    const recorded = window.hexfillFrameTimes;
    window.hexfillFrameTimes = null;
    return recorded;
  });
  await game.touch('touchEnd', centre);
  const intervals = times.slice(1).map((t, i) => t - times[i]);
  const span = (times[times.length - 1] - times[0]) / 1000;
  return { fps: intervals.length / span, long: intervals.filter((ms) => ms > LONG_FRAME_MS).length,
    worst: Math.max(...intervals) };
}

async function measureOnce(browser, server, rate) {
  const { context, page, cdp, game } = await openPhone(browser, { serviceWorkers: 'block' });
  await cdp.send('Emulation.setCPUThrottlingRate', { rate });
  const files = recordLoads(page, new URL(server.url).origin);
  await page.goto(server.url);
  await settledMenu(game, files);
  const firstLoad = new Set(files);
  const [firstFrame, firstSprite] = await page.evaluate(() => ['hexfill-first-frame', 'hexfill-first-sprite']
    .map((name) => performance.getEntriesByName(name)[0]?.startTime));
  const drag = await dragFrames(game, DRAG_SECONDS);
  const heap = (await cdp.send('Runtime.getHeapUsage')).usedSize;
  const wasm = await page.evaluate(() => Module.HEAP8.buffer.byteLength);
  await context.close();
  return { files: firstLoad, firstFrame, firstSprite, ...drag, heap, wasm };
}

// Every file of the site, as the service worker caches it after the first load.
function wholeSite(dir) {
  const all = readdirSync(dir, { recursive: true }).map((name) => join(dir, name))
    .filter((path) => statSync(path).isFile());
  return all.reduce((sum, path) => {
    const bytes = readFileSync(path);
    return { count: sum.count + 1, raw: sum.raw + bytes.length, gzip: sum.gzip + gzipped(bytes) };
  }, { count: 0, raw: 0, gzip: 0 });
}

const pad = (text, width) => String(text).padEnd(width);
const num = (value, digits = 1) => (value === undefined ? 'n/a' : value.toFixed(digits)).padStart(10);

// The manifest belongs to the first load, but a browser fetches it only when it offers to install.
function withManifest(files, dir) {
  const all = sizesOf(files, dir);
  const name = 'manifest.webmanifest';
  if (!all.has(name)) {
    const bytes = readFileSync(join(dir, name));
    all.set(`${name} (fetched to install)`, { raw: bytes.length, gzip: gzipped(bytes) });
  }
  return all;
}

function printLoad(files) {
  console.log('First load: every file the page fetched until the menu settled (KB)');
  console.log(`  ${pad('file', 44)}${'raw'.padStart(10)}${'gzip'.padStart(10)}`);
  const rows = [...files.entries()].sort((a, b) => b[1].gzip - a[1].gzip);
  for (const [name, size] of rows) console.log(`  ${pad(name, 44)}${num(size.raw / KB)}${num(size.gzip / KB)}`);
  const raw = rows.reduce((s, [, f]) => s + f.raw, 0), gzip = rows.reduce((s, [, f]) => s + f.gzip, 0);
  console.log(`  ${pad(`total, ${rows.length} files (goal: under 256 KB gzip)`, 44)}${num(raw / KB)}${num(gzip / KB)}`);
}

function printFigures(results) {
  const row = (label, pick, digits, goal) => console.log(`  ${pad(label, 40)}` +
    results.map((runs) => num(median(runs.map(pick)), digits).padStart(18)).join('') + `   ${goal}`);
  console.log(`  ${pad('', 40)}${SETTINGS.map((s) => s.label.padStart(18)).join('')}   goal`);
  const eachRun = (pick) => SETTINGS.forEach((setting, i) => console.log(`    each run, ${setting.label}: ` +
    results[i].map((r) => num(pick(r), 0).trim()).join(' ')));
  row('first frame after navigation (ms)', (r) => r.firstFrame, 0, '< 150 / < 400');
  eachRun((r) => r.firstFrame);
  row('first frame with a sprite (ms)', (r) => r.firstSprite, 0, '< 150 / < 350');
  eachRun((r) => r.firstSprite);
  row(`frames per second, ${DRAG_SECONDS} s drag`, (r) => r.fps, 1, '60');
  row(`frames over ${LONG_FRAME_MS} ms in the drag`, (r) => r.long, 0, '0');
  row('longest frame in the drag (ms)', (r) => r.worst, 1, '');
  row('JS heap in use (MB)', (r) => r.heap / KB / KB, 1, '');
  row('wasm memory (MB)', (r) => r.wasm / KB / KB, 1, '');
}

// Loads first, not counted: a browser just launched starts its GPU process with its first
// page, and SwiftShader compiles its drawing routines over the first few WebGL pages (the
// first context takes 0.5 s, the next two 0.1-0.2 s, then 35 ms), all of which a phone's
// browser and GPU have long done when the game is opened. Every measured run still starts
// with empty caches (a new browser context).
const WARM_UP_LOADS = 3;
async function warmUp(browser, server) {
  for (let i = 0; i < WARM_UP_LOADS; i++) {
    const { context, page, game } = await openPhone(browser, { serviceWorkers: 'block' });
    await page.goto(server.url);
    await game.waitForScene('Menu');
    await context.close();
  }
}

const server = await serveSite(options.site);
const browser = await launchBrowser();
try {
  await warmUp(browser, server);
  const results = [];
  for (const { rate } of SETTINGS) {
    const runs = [];
    for (let i = 0; i < RUNS; i++) runs.push(await measureOnce(browser, server, rate));
    results.push(runs);
  }
  console.log(`hexfill in ${browser.version()}, ${PHONE.viewport.width} x ${PHONE.viewport.height} CSS px ` +
    `at scale ${PHONE.deviceScaleFactor}, touch; medians of ${RUNS} runs\n`);
  printLoad(withManifest(results[0][0].files, options.site));
  const site = wholeSite(options.site);
  console.log(`  ${pad(`whole site, ${site.count} files, cached for offline play`, 44)}` +
    `${num(site.raw / KB)}${num(site.gzip / KB)}\n`);
  printFigures(results);
  console.log(`\nsite: ${options.site}; chromium ${CHROMIUM_ARGS.join(' ')} (WebGL drawn by SwiftShader, on the CPU)`);
} finally {
  await browser.close();
  await server.close();
}
