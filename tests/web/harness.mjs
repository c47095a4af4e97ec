// What the browser tests share: the site served on 127.0.0.1, Debian's chromium at
// a phone's size, and a `Game` that plays the web build through real touch input
// (the DevTools protocol's Input.dispatchTouchEvent, one finger) and reads the
// engine through the backend's test hook (Module.hexfillScene, hexfillQuery, ...).
//   HEXFILL_WEB_SITE   the site folder (default build/web)
//   HEXFILL_BUILD      a native build with hexfill-levels and hexfill-image (default build/release)
//   HEXFILL_CHROMIUM   the browser (default /usr/bin/chromium)
//   HEXFILL_WEB_ENGINE chromium (default), webkit or firefox: the others are played through
//                      their own drivers (drivers/*.mjs), with the same Game
import { spawn, execFileSync } from 'node:child_process';
import { createInterface } from 'node:readline';
import { fileURLToPath } from 'node:url';
import { join } from 'node:path';
import { chromium } from 'playwright-core';

export const ROOT = fileURLToPath(new URL('../..', import.meta.url));
export const SITE = process.env.HEXFILL_WEB_SITE || join(ROOT, 'build/web');
export const NATIVE = process.env.HEXFILL_BUILD || join(ROOT, 'build/release');
export const CHROMIUM = process.env.HEXFILL_CHROMIUM || '/usr/bin/chromium';
export const ENGINE = process.env.HEXFILL_WEB_ENGINE || 'chromium';
export const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
// WebGL through SwiftShader in the GPU process: with --disable-gpu the software compositor
// reads the whole canvas back every frame, which alone holds a 1170 x 2532 canvas to 30 fps.
export const CHROMIUM_ARGS = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'];

// Longer than any one test here takes on a loaded two-core machine, so a hung page fails it.
export const TEST_TIMEOUT_MS = 300_000;

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The site folder served by tools/web/serve.py on a free port, until close().
export async function serveSite(dir = SITE) {
  const server = spawn('python3', [join(ROOT, 'tools/web/serve.py'), '0', '--dir', dir, '--quiet'],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  const exited = new Promise((resolve) => server.once('exit', resolve));
  const line = await new Promise((resolve, reject) => {
    createInterface({ input: server.stdout }).once('line', resolve);
    exited.then((code) => reject(new Error(`serve.py exited with ${code} before it listened`)));
  });
  const url = line.match(/(http:\/\/127\.0\.0\.1:\d+\/)/)[1];
  return { url, close: async () => { server.kill(); await exited; } };
}

// As private modes and blocked site data do: local storage and IndexedDB throw at every
// touch, and the service worker's calls reject.
export function blockStorage() {
  const insecure = () => new DOMException('The operation is insecure.', 'SecurityError');
  for (const name of ['localStorage', 'indexedDB'])
    Object.defineProperty(window, name, { configurable: true, get() { throw insecure(); } });
  if (!navigator.serviceWorker) return;  // Firefox offers none to a page of a private context
  const workers = Object.getPrototypeOf(navigator.serviceWorker);
  workers.getRegistration = () => Promise.reject(insecure());
  workers.register = () => Promise.reject(insecure());
}

// The test command's time on two cores: WebKit and Firefox run the tests of what engines do
// differently (input, storage, workers, visibility, context loss, page text), and leave to
// chromium those that check only what the page does the same in every engine, the game's own
// logic or the shared renderer's picture. HEXFILL_WEB_EVERY_TEST=1 runs those too.
export const checkedInChromium = (what) => ENGINE !== 'chromium' && !process.env.HEXFILL_WEB_EVERY_TEST &&
  `${what}: the same in every engine, checked in chromium`;

// Why a test that changes the page's own calls before it starts (init scripts) cannot run.
export const noInitScripts = ENGINE === 'webkit' && 'WebKit\'s WebDriver runs no script before the page\'s own';

// The browser of HEXFILL_WEB_ENGINE; another engine's is { openPhone(options), close() }.
// realVisibility: pages that really go hidden under another tab (page.cover()), which
// Playwright's chromium pages never do (it emulates focus).
export async function launchBrowser({ realVisibility = false } = {}) {
  if (ENGINE !== 'chromium') return (await import(`./drivers/${ENGINE}.mjs`)).launch();
  if (realVisibility) return (await import('./pipe-chromium.mjs')).PipeBrowser.launch();
  return chromium.launch({ executablePath: CHROMIUM, args: CHROMIUM_ARGS });
}

// A phone-sized page with a CDP session for touch input, and what it logs or throws.
// options: the context's (viewport...), and blockStorage: site data blocked, as private
// modes do (local storage and IndexedDB throw at every touch, the service worker's calls reject).
// In another engine `page` and `context` answer the calls the tests make of Playwright's.
export async function openPhone(browser, { blockStorage: blocked = false, ...options } = {}) {
  if (browser.openPhone) {
    const phone = await browser.openPhone({ ...options, blockStorage: blocked });
    return { ...phone, game: new Game(phone.driver) };
  }
  const context = await browser.newContext({ ...PHONE, ...options });
  const page = await context.newPage();
  if (blocked) await page.addInitScript(blockStorage);
  const cdp = await context.newCDPSession(page);
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  const game = new Game({ evaluate: (fn, arg) => page.evaluate(fn, arg), send: (m, p) => cdp.send(m, p) });
  return { context, page, cdp, game, errors };
}

// Another tab of the phone's browser context (the same site data), as openPhone gives one:
// { page, game, errors }.
export async function openTab(context) {
  if (context.newTab) {
    const tab = await context.newTab();
    return { ...tab, game: new Game(tab.driver) };
  }
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  return { page, errors, game: new Game({ evaluate: (fn, arg) => page.evaluate(fn, arg), send: (m, p) => cdp.send(m, p) }) };
}

// A browser whose site data is kept in `profile`, a folder that outlives it, and that can be
// killed as a phone's system ends one: { openPhone(), kill(), close() }; null in an engine
// whose driver keeps no profile.
export async function launchOnProfile(profile) {
  if (ENGINE === 'webkit') return null;
  if (ENGINE !== 'chromium') {
    const browser = await (await import(`./drivers/${ENGINE}.mjs`)).launch({ profile });
    return { ...browser, openPhone: () => openPhone(browser) };
  }
  const browser = await (await import('./pipe-chromium.mjs')).PipeBrowser.launch({ profile });
  return {
    openPhone: async () => {
      const tab = await browser.openTab('about:blank');
      const page = { goto: (url) => tab.send('Page.navigate', { url }) };
      return { page, game: new Game(tab), errors: [] };
    },
    kill: () => browser.kill(),
    close: () => browser.close(),
  };
}

// Each piece of a level's one solution: its cells as [line, column] of the board
// printed by `hexfill-levels solve` (line 0 at the top of the screen), by piece id.
// Difficulty 0 is Easy; index 0 is its level 1.
export function levelSolution(difficulty, index) {
  return printedSolution(['solve', String(difficulty), String(index)], 1);
}

// The same for the daily puzzle of DATE (YYYY-MM-DD), which `hexfill-levels daily`
// prints after the day's definition.
export function dailySolution(date) {
  return printedSolution(['daily', date], 2);
}

// The board `hexfill-levels ARGS` prints after its first `skip` lines, by piece id.
function printedSolution(args, skip) {
  const tool = join(NATIVE, 'tools/levels/hexfill-levels');
  const lines = execFileSync(tool, args, { encoding: 'utf8' })
    .split('\n').slice(skip).filter((line) => line.length > 0);
  const pieces = new Map();
  lines.forEach((line, row) => [...line].forEach((id, column) => {
    if (id === '.') return;
    if (!pieces.has(id)) pieces.set(id, []);
    pieces.get(id).push([row, column]);
  }));
  return pieces;
}

// The cell a piece hangs from: lowest on the screen, leftmost in that row.
function anchorOf(cells, y, x) {
  return cells.reduce((best, c) => (y(c) > y(best) || (y(c) === y(best) && x(c) < x(best)) ? c : best));
}

function topToBottom(a, b) {
  return Math.round(a.clientY) - Math.round(b.clientY) || a.clientX - b.clientX;
}

const twoDigits = (n) => String(Math.trunc(n)).padStart(2, '0');
const minutesAndSeconds = (seconds) => `${twoDigits(seconds / 60)}:${twoDigits(seconds % 60)}`;

// A best time as the completion panel shows it (rounded to the millisecond first) and as
// level selection does (truncated): a time a hair below a whole second, common on a 60 Hz
// clock, reads a second apart in the two.
export const panelTime = (seconds) => minutesAndSeconds(Math.round(seconds * 1000) / 1000);
export const selectionTime = minutesAndSeconds;

const HOOK_TIMEOUT_MS = 20000;

// In the page: the close mark of the offline network's full-screen card, in client CSS px.
// The game's area is the canvas less the safe-area insets, at most 3:4 wide and centred;
// the card (1080 x 2340) is fitted into it, centred, and its mark sits at (0.90, 0.14) of
// its width and height, plus 2% of its width down.
export function adCloseMark() {
  const probe = document.createElement('div');
  probe.style.cssText = 'position:fixed;padding:env(safe-area-inset-top,0px) env(safe-area-inset-right,0px) ' +
    'env(safe-area-inset-bottom,0px) env(safe-area-inset-left,0px)';
  document.body.appendChild(probe);
  const inset = (side) => parseFloat(getComputedStyle(probe)[`padding${side}`]) || 0;
  const [top, right, bottom, left] = ['Top', 'Right', 'Bottom', 'Left'].map(inset);
  probe.remove();
  const c = document.getElementById('canvas').getBoundingClientRect();
  const r = { left: c.left + left, top: c.top + top, width: c.width - left - right, height: c.height - top - bottom };
  const areaW = Math.min(r.width, r.height * 0.75), aspect = 1080 / 2340;
  const w = Math.min(areaW, r.height * aspect), h = Math.min(r.height, areaW / aspect);
  const x = r.left + (r.width - w) / 2, y = r.top + (r.height - h) / 2;
  return { x: x + 0.9 * w, y: y + 0.14 * h + 0.02 * w };
}

export class Game {
  // driver: { evaluate(fn, arg), send(method, params) } of a page and its DevTools session,
  // or { evaluate(fn, arg), touch(type, point) } of another engine's page.
  constructor(driver) {
    this.driver = driver;
  }

  evaluate(fn, arg) {
    return this.driver.evaluate(fn, arg);
  }

  // The hook's answers; null before the game has started.
  state() {
    return this.evaluate(() => {
      const m = window.Module;
      if (!m || typeof m.hexfillScene !== 'function') return null;
      return { scene: m.hexfillScene(), time: m.hexfillTime(), frames: m.hexfillFrames() };
    });
  }

  query(path) {
    return this.evaluate((p) => (window.Module && Module.hexfillQuery ? Module.hexfillQuery(p) : null), path);
  }

  prefFloat(key) {
    return this.evaluate((k) => Module.hexfillPrefFloat(k), key);
  }

  log() {
    return this.evaluate(() => (window.Module && Module.hexfillLog ? Module.hexfillLog() : []));
  }

  async waitUntil(what, probe, timeoutMs = HOOK_TIMEOUT_MS) {
    const end = Date.now() + timeoutMs;
    for (;;) {
      const value = await probe();
      if (value) return value;
      if (Date.now() > end) {
        const state = await this.state().catch(() => null);
        const log = (await this.log().catch(() => [])).slice(-8).join('\n  ');
        throw new Error(`timed out waiting for ${what} (game: ${JSON.stringify(state)})\n  ${log}`);
      }
      await sleep(50);
    }
  }

  waitForScene(name) {
    return this.waitUntil(`scene ${name}`, async () => (await this.state())?.scene === name);
  }

  // An active object that has kept its place over a few game frames (entrance animations are
  // over). A held game does not move: there the object's place is taken as it is.
  async waitForSteady(path) {
    let last = null, still = 0;
    return this.waitUntil(`${path} to stand still`, async () => {
      const [o, frames] = await this.evaluate((p) => [Module.hexfillQuery(p), Module.hexfillFrames()], path);
      if (this.frameTime) return o && o.active ? o : null;
      if (last && frames === last.frames) return null;
      const same = o && o.active && last && Math.abs(o.clientX - last.o.clientX) < 0.5 &&
        Math.abs(o.clientY - last.o.clientY) < 0.5;
      still = same ? still + 1 : 0;
      last = o ? { o, frames } : null;
      return still >= 3 ? o : null;
    });
  }

  // From now on the game steps only when told to, each frame `frameTime` seconds of game
  // time, as the headless runner's frames are: frames() and wait() then run exact frames.
  async stepFrames(frameTime) {
    await this.waitUntil('the game to start', async () => (await this.state()) !== null);
    await this.evaluate((dt) => {
      Module.hexfillSetFrameTime(dt);
      Module.hexfillRunFrames(0);
    }, frameTime);
    this.frameTime = frameTime;
  }

  // Lets `count` game frames run, as the runner counts them: those of a game paused under a
  // full-screen ad too, which sample input while the scene stands still (a tap that opens the
  // card is not held until the card closes).
  frames(count = 1) {
    return this.evaluate(async ([n, stepped]) => {
      const nextFrame = () => new Promise((r) => requestAnimationFrame(r));
      if (stepped) {
        Module.hexfillRunFrames(n);
        while (Module.hexfillFramesToRun() > 0) await nextFrame();
        return;
      }
      const target = Module.hexfillFrames() + n;
      while (Module.hexfillFrames() < target) await nextFrame();
    }, [count, Boolean(this.frameTime)]);
  }

  // Lets `seconds` of game time pass.
  async wait(seconds) {
    if (this.frameTime) return this.frames(Math.max(0, Math.ceil(seconds / this.frameTime - 1e-6)));
    const start = (await this.state()).time;
    await this.waitUntil(`${seconds} s of game time`, async () => (await this.state()).time >= start + seconds,
      seconds * 1000 + HOOK_TIMEOUT_MS);
  }

  touch(type, point) {
    if (this.driver.touch) return this.driver.touch(type, point);
    const touchPoints = type === 'touchEnd' ? [] : [{ x: point.x, y: point.y, id: 0, radiusX: 4, radiusY: 4 }];
    return this.driver.send('Input.dispatchTouchEvent', { type, touchPoints });
  }

  // Frames to let run after a touch event: one when stepped, as the runner's; two in real
  // time, so that an event that lands as a frame begins is still seen apart from the next.
  get settleFrames() {
    return this.frameTime ? 1 : 2;
  }

  async tap(point) {
    await this.touch('touchStart', point);
    await this.frames(this.settleFrames);
    await this.touch('touchEnd', point);
    await this.frames(this.settleFrames);
  }

  async tapObject(path) {
    const o = await this.waitForSteady(path);
    await this.tap({ x: o.clientX, y: o.clientY });
  }

  // A drag with the finger moved evenly in `steps`, a frame after each.
  async drag(from, to, steps = 8) {
    await this.touch('touchStart', from);
    await this.frames(1);
    await this.moveFinger(from, to, steps);
    await this.touch('touchEnd', to);
    await this.frames(this.settleFrames);
  }

  async moveFinger(from, to, steps) {
    for (let i = 1; i <= steps; i++) {
      const t = i / steps;
      await this.touch('touchMove', { x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t });
      await this.frames(1);
    }
  }

  // From the menu to level 1 of Easy, by taps, past the interstitial shown on leaving the menu.
  async openLevelSelection() {
    await this.waitForScene('Menu');
    await this.tapObject('MenuPanel/Canvas/PbPlay0');
    await this.waitForScene('Level');
    await this.closeFullScreenAd();
  }

  paused() {
    return this.evaluate(() => Module.hexfillPaused());
  }

  // Taps the close mark of the full-screen ad card when one shows, as a player does, and
  // waits until the game runs again; false when none shows.
  async closeFullScreenAd() {
    if (!(await this.paused())) return false;
    const mark = await this.evaluate(adCloseMark);
    await this.touch('touchStart', mark);
    await this.displayFrames(2);
    await this.touch('touchEnd', mark);
    await this.waitUntil('the ad card to close', async () => !(await this.paused()));
    return true;
  }

  // Display refreshes, which go on while a full-screen ad holds the game's frames; when
  // stepped, runner frames (paused ones count there).
  displayFrames(count) {
    if (this.frameTime) return this.frames(count);
    return this.evaluate(async (n) => {
      for (let i = 0; i < n; i++) await new Promise((r) => requestAnimationFrame(r));
    }, count);
  }

  async openFirstLevel() {
    await this.openLevelSelection();
    await this.waitUntil('level 1 to open', async () => {
      await this.tapObject('GuiPanel/CellPanel/Canvas/Cell0');
      await this.wait(0.5);
      return (await this.state()).scene === 'MainGame';
    });
  }

  // The board's cells on the screen, matched to the printed solution's cells.
  async boardCells(solution) {
    const printed = [...solution.values()].flat().sort((a, b) => a[0] - b[0] || a[1] - b[1]);
    const frame = await this.query('FrameGroup');
    const cells = frame.children.filter((c) => c.active).sort(topToBottom);
    if (cells.length !== printed.length)
      throw new Error(`the board has ${cells.length} cells, the solution covers ${printed.length}`);
    return new Map(printed.map((p, i) => [p.join(','), cells[i]]));
  }

  async pieceCells(index) {
    const group = await this.query(`MastCubesGroup/MastCube${index}`);
    return group ? group.children.filter((c) => c.active) : [];
  }

  async pieceAnchor(index) {
    return anchorOf(await this.pieceCells(index), (c) => c.clientY, (c) => c.clientX);
  }

  // Drags piece `index` from the tray so that its anchor cell lands on `target`:
  // the piece follows the finger at an offset, read once it has been picked up.
  async dragPiece(index, target, steps = 8) {
    const start = await this.pieceAnchor(index);
    const from = { x: start.clientX, y: start.clientY };
    await this.touch('touchStart', from);
    await this.frames(2);
    const lift = { x: from.x + (target.clientX - from.x) / 4, y: from.y + (target.clientY - from.y) / 4 };
    await this.moveFinger(from, lift, 3);
    const held = await this.pieceAnchor(index);
    const to = { x: target.clientX - (held.clientX - lift.x), y: target.clientY - (held.clientY - lift.y) };
    await this.moveFinger(lift, to, steps);
    await this.touch('touchEnd', to);
    await this.frames(3);
    const landed = await this.pieceAnchor(index);
    if (Math.hypot(landed.clientX - target.clientX, landed.clientY - target.clientY) > 3)
      throw new Error(`piece ${index} landed at ${landed.clientX},${landed.clientY}, ` +
        `not on its cell at ${target.clientX},${target.clientY}`);
  }

  // Plays the open level to its end along `solution`; returns the completion panel's time.
  async solve(solution) {
    const ids = [...solution.keys()].sort();
    await this.wait(1.5);  // the level's start effect: the pieces rise into the tray
    for (const index of ids.keys()) await this.waitForSteady(`MastCubesGroup/MastCube${index}`);
    const board = await this.boardCells(solution);
    for (const [index, id] of ids.entries()) {
      const cells = solution.get(id);
      const pieceSize = (await this.pieceCells(index)).length;
      if (pieceSize !== cells.length)
        throw new Error(`piece ${index} has ${pieceSize} cells, the solution's piece ${id} ${cells.length}`);
      const anchor = anchorOf(cells, (c) => c[0], (c) => c[1]);
      await this.dragPiece(index, board.get(anchor.join(',')));
      await this.wait(0.3);
    }
    return this.completionTime();
  }

  // The time the completion panel shows, once the panel is drawn whole (its images in).
  async completionTime() {
    const shown = await this.waitUntil('the completion panel', async () => {
      const time = await this.query('FinalPanel/TimeText');
      return time && time.active && /^\d\d:\d\d$/.test(time.text) ? time : null;
    });
    await this.waitUntil('the completion panel drawn whole', () => this.evaluate(() => Module.hexfillDrawnWhole()));
    return shown.text;
  }
}
