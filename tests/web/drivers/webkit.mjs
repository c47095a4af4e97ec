// WebKit (WebKitGTK's MiniBrowser) through WebKitWebDriver, W3C WebDriver, in an X display
// (run.sh gives it Xvfb). It is played with the mouse: WebKitGTK has no touch events, and its
// driver delivers even "touch" pointer actions as mouse pointers. A phone is a session of its
// own, so a browser option can differ per phone. The window cannot be narrower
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
  await session.call('POST', '/window/rect', viewport);
  // WebDriver reports no page errors: the page keeps those thrown once it has loaded, and
  // every evaluation brings them back.
  const errors = [];
  const catchErrors = () => session.evaluate(keepPageErrors);
  const after = { after: '(window.hexfillTestErrors || []).splice(0)', onAfter: (seen) => errors.push(...(seen || [])) };
  const page = {
    goto: (url) => session.call('POST', '/url', { url }).then(catchErrors),
    reload: () => session.call('POST', '/refresh', {}).then(catchErrors),
    evaluate: (fn, arg) => session.evaluate(fn, arg, after),
    touch: (type, point) => session.actions([touchAction(type, point)]),
    keyboard: { press: (key) => session.actions([keyAction(key)]) },
    screenshot: async ({ path } = {}) => {
      const png = Buffer.from(await session.call('GET', '/screenshot'), 'base64');
      if (path) writeFileSync(path, png);
      return png;
    },
    // The page hidden, as a phone switching apps hides it; resolves to the call that shows it
    // again. MiniBrowser opens WebDriver's new tab as a window of its own, which hides nothing,
    // so the window is minimised, and sized again to come back.
    cover: async () => {
      await session.call('POST', '/window/minimize', {});
      return () => session.call('POST', '/window/rect', viewport);
    },
  };
  const context = { close: () => { sessions.delete(session); return session.delete(); } };
  return { context, page, driver: page, errors };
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
