// Firefox (Debian's firefox-esr) through WebDriver BiDi with puppeteer-core, in an X display
// (run.sh gives it Xvfb): headless Firefox offers no WebGL here, Mesa's software GL under Xvfb
// does. Touch is real: the touchscreen's input actions. The page is sized as a phone's, at
// three device pixels per CSS pixel.
//   HEXFILL_FIREFOX   the browser (default /usr/bin/firefox-esr)
import puppeteer from 'puppeteer-core';
import { blockStorage } from '../harness.mjs';

const FIREFOX = process.env.HEXFILL_FIREFOX || '/usr/bin/firefox-esr';

export async function launch() {
  if (!process.env.DISPLAY) throw new Error('Firefox needs an X display (tests/web/run.sh starts Xvfb)');
  const browser = await puppeteer.launch({
    browser: 'firefox', executablePath: FIREFOX, headless: false,
    env: { ...process.env, LIBGL_ALWAYS_SOFTWARE: '1' },
  });
  return { openPhone: (options) => openPhone(browser, options), close: () => browser.close() };
}

// options: viewport { width, height } in CSS pixels; blockStorage: every use of localStorage throws.
async function openPhone(browser, { viewport = { width: 390, height: 844 }, blockStorage: blocked = false } = {}) {
  const context = await browser.createBrowserContext();
  const tab = await context.newPage();
  await tab.setViewport({ ...viewport, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
  if (blocked) await tab.evaluateOnNewDocument(blockStorage);
  const errors = [];
  tab.on('pageerror', (error) => errors.push(error.message));
  const page = {
    goto: (url) => tab.goto(url),
    reload: () => tab.reload(),
    evaluate: (fn, arg) => tab.evaluate(fn, arg),
    addInitScript: (fn) => tab.evaluateOnNewDocument(fn),
    screenshot: (options) => tab.screenshot(options),
    touch: async (type, { x, y } = {}) => {
      if (type === 'touchStart') await tab.touchscreen.touchStart(x, y);
      else if (type === 'touchMove') await tab.touchscreen.touchMove(x, y);
      else await tab.touchscreen.touchEnd();
    },
    // Another tab over this one, as a phone switching apps; resolves to the call that closes it.
    cover: async () => {
      const other = await context.newPage();
      await other.bringToFront();
      return async () => {
        await other.close();
        await tab.bringToFront();
      };
    },
  };
  return { context: { close: () => context.close() }, page, driver: page, errors };
}
