// WebKit (WebKitGTK's MiniBrowser) through WebKitWebDriver, W3C WebDriver, in an X display
// (run.sh gives it Xvfb). It is played with the mouse: WebKitGTK has no touch events, and its
// driver delivers even "touch" pointer actions as mouse pointers. A phone is a session of its
// own, so a browser option can differ per phone, and its context opens more pages of the same
// site data as windows of that session (a new tab would stay hidden). The window cannot be narrower
// than MiniBrowser's toolbar (447 px) and draws at one device pixel per CSS pixel.
//   HEXFILL_WEBKIT_DRIVER   the driver (default /usr/bin/WebKitWebDriver)
//   HEXFILL_MINIBROWSER     the browser (default WebKitGTK 4.1's MiniBrowser)
import { writeFileSync } from 'node:fs';
import { startDriver, Session } from './webdriver.mjs';

const DRIVER = process.env.HEXFILL_WEBKIT_DRIVER || '/usr/bin/WebKitWebDriver';
const BROWSER = process.env.HEXFILL_MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

export async function launch() {
  if (!process.env.DISPLAY) throw new Error('WebKit needs an X display (tests/web/run.sh starts Xvfb)');
  const driver = await startDriver(DRIVER);
  const sessions = new Set();
  return {
    openPhone: (options) => openPhone(driver, sessions, options),
    // Every browser goes with its session: one left open would outlive the test.
    close: async () => {
      await Promise.all([...sessions].map((session) => session.delete().catch(() => {})));
      await driver.stop();
    },
  };
}

// options: viewport { width, height } in CSS pixels; blockStorage: the browser's local storage off.
async function openPhone(driver, sessions, { viewport = { width: 390, height: 844 }, blockStorage = false } = {}) {
  // The driver takes one session at a time: one a failed test left open goes first.
  await Promise.all([...sessions].map((open) => open.delete().catch(() => {})));
  sessions.clear();
  const args = ['--automation', ...(blockStorage ? ['--enable-html5-local-storage=false'] : [])];
  const session = await Session.create(driver.url, { 'webkitgtk:browserOptions': { binary: BROWSER, args } });
  sessions.add(session);
  await session.call('POST', '/timeouts', { script: 300_000, pageLoad: 60_000 });
  const windows = { session, viewport, current: await session.call('GET', '/window') };
  const phone = windowPage(windows, windows.current);
  await session.call('POST', '/window/rect', viewport);
  const context = {
    newPage: async () => (await newWindow(windows)).page,
    newTab: () => newWindow(windows),
    close: () => { sessions.delete(session); return session.delete(); },
  };
  return { context, ...phone };
}

// Another page of the session (the same site data), in a window of its own: MiniBrowser keeps
// a new tab hidden behind the first, with no frames.
async function newWindow(windows) {
  const { handle } = await windows.session.call('POST', '/window/new', { type: 'window' });
  const tab = windowPage(windows, handle);
  await tab.page.bringToFront();
  await windows.session.call('POST', '/window/rect', windows.viewport);
  return tab;
}

// The page of window `handle` as harness.mjs's openPhone gives one: { page, driver, errors }.
// WebDriver sends every command to the session's current window: the page's own is made
// current before each of its calls.
function windowPage(windows, handle) {
  const { session, viewport } = windows;
  const inWindow = async (command) => {
    if (windows.current !== handle) await session.call('POST', '/window', { handle });
    windows.current = handle;
    return command();
  };
  // WebDriver reports no page errors: the page keeps those thrown once it has loaded, and
  // every evaluation brings them back.
  const errors = [];
  const after = { after: '(window.hexfillTestErrors || []).splice(0)', onAfter: (seen) => errors.push(...(seen || [])) };
  const load = (command) => inWindow(async () => {
    await command();
    await session.evaluate(keepPageErrors);
  });
  const page = {
    goto: (url) => load(() => session.call('POST', '/url', { url })),
    reload: () => load(() => session.call('POST', '/refresh', {})),
    close: () => inWindow(async () => {
      await session.call('DELETE', '/window');
      windows.current = null;
    }),
    bringToFront: () => inWindow(() => {}),
    evaluate: (fn, arg) => inWindow(() => session.evaluate(fn, arg, after)),
    touch: (type, point) => inWindow(() => session.actions([touchAction(type, point)])),
    keyboard: { press: (key) => inWindow(() => session.actions([keyAction(key)])) },
    screenshot: ({ path } = {}) => inWindow(async () => {
      const png = Buffer.from(await session.call('GET', '/screenshot'), 'base64');
      if (path) writeFileSync(path, png);
      return png;
    }),
    // The page hidden, as a phone switching apps hides it; resolves to the call that shows it
    // again. A new window hides nothing here, so the window is minimised, and sized again to
    // come back.
    cover: () => inWindow(async () => {
      await session.call('POST', '/window/minimize', {});
      return () => inWindow(() => session.call('POST', '/window/rect', viewport));
    }),
  };
  return { page, driver: page, errors };
}

function keepPageErrors() {
  window.hexfillTestErrors = [];
  window.addEventListener('error', (event) => window.hexfillTestErrors.push(event.message));
  window.addEventListener('unhandledrejection', (event) => window.hexfillTestErrors.push(String(event.reason)));
}

function touchAction(type, { x, y } = {}) {
  const move = { type: 'pointerMove', duration: 0, origin: 'viewport', x: Math.round(x), y: Math.round(y) };
  const steps = { touchStart: [move, { type: 'pointerDown', button: 0 }], touchMove: [move],
    touchEnd: [{ type: 'pointerUp', button: 0 }] }[type];
  return { type: 'pointer', id: 'finger', parameters: { pointerType: 'mouse' }, actions: steps };
}

// WebDriver's code points of the keys the tests press.
const KEYS = { Escape: '\uE00C' };

function keyAction(key) {
  const value = KEYS[key] ?? key;
  return { type: 'key', id: 'keyboard', actions: [{ type: 'keyDown', value }, { type: 'keyUp', value }] };
}
