// Firefox (Debian's firefox-esr) through WebDriver BiDi with puppeteer-core, each browser in
// an X display of its own (firefox-display.sh starts it under Xvfb): headless Firefox offers
// no WebGL here, Mesa's software GL in a virtual display does. Touch is real: the
// touchscreen's input actions. The page is sized as a phone's, at three device pixels per
// CSS pixel. A phone is a browser context (its own site data), and its context opens more
// tabs of the same site data (context.newPage()).
//   HEXFILL_FIREFOX   the browser (default /usr/bin/firefox-esr)
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';
import { blockStorage } from '../harness.mjs';

const FIREFOX_ON_A_DISPLAY = fileURLToPath(new URL('firefox-display.sh', import.meta.url));
const PHONE_SCREEN = { width: 390, height: 844, deviceScaleFactor: 3, hasTouch: true, isMobile: true };

// A phone's pointer (a finger: coarse, no hover), which Firefox takes from its preferences only.
const FINGER = { 'ui.primaryPointerCapabilities': 1, 'ui.allPointerCapabilities': 1 };

function start(profile, prefs) {
  return puppeteer.launch({
    browser: 'firefox', executablePath: FIREFOX_ON_A_DISPLAY, headless: false, userDataDir: profile, extraPrefsFirefox: prefs,
    env: { ...process.env, LIBGL_ALWAYS_SOFTWARE: '1' },
  });
}

// profile: a folder the browser keeps its site data in, which outlives it (see kill()).
// A desktop window (openPhone with hasTouch false) is a browser of its own, with a mouse.
export async function launch({ profile = undefined } = {}) {
  const browser = await start(profile, FINGER);
  let desktop = null;
  return {
    // On a profile a phone is the browser's own context, whose site data the profile keeps.
    openPhone: async (options = {}) => {
      if (options.hasTouch === false) {
        desktop ??= await start(undefined, {});
        return openPhone(await desktop.createBrowserContext(), options, true);
      }
      return profile ? openPhone(browser.defaultBrowserContext(), options, false)
        : openPhone(await browser.createBrowserContext(), options, true);
    },
    close: async () => {
      await desktop?.close();
      await browser.close();
    },
    // Ends the browser as a phone's system ends one in the background: every process of it
    // at once (puppeteer starts it in a process group of its own), nothing written on the way out.
    kill: async () => {
      const child = browser.process();
      const exited = new Promise((resolve) => child.once('exit', resolve));
      process.kill(-child.pid, 'SIGKILL');
      await exited;
      // puppeteer puts back the profile's preference files (FILE.puppeteer to FILE) once it
      // sees the browser gone, unawaited: a new launch on the profile must not begin before.
      await browser.close().catch(() => {});
      const backups = profile ? ['prefs.js', 'user.js'].map((file) => join(profile, `${file}.puppeteer`)) : [];
      for (let waited = 0; backups.some(existsSync); waited += 50) {
        if (waited > 10000) throw new Error(`puppeteer left ${backups.filter(existsSync)} in place`);
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
    },
  };
}

// options: viewport { width, height } in CSS pixels, deviceScaleFactor, isMobile, hasTouch
// (a phone's by default), locale (the page's navigator.language), blockStorage: site data
// blocked as harness.mjs's blockStorage does.
async function openPhone(context, { blockStorage: blocked = false, locale, viewport, ...screen } = {}, own) {
  const phone = await openTab(context, { ...PHONE_SCREEN, ...viewport, ...screen });
  if (blocked) await phone.page.addInitScript(blockStorage);
  if (locale) await phone.page.addInitScript(speaks, locale);
  const pages = new Set([phone.page]);
  return {
    context: {
      newPage: async () => { const tab = await openTab(context, PHONE_SCREEN); pages.add(tab.page); return tab.page; },
      newTab: () => openTab(context, PHONE_SCREEN),
      close: () => (own ? context.close() : Promise.all([...pages].map((p) => p.close()))),
    },
    ...phone,
  };
}

function speaks(locale) {
  Object.defineProperty(Navigator.prototype, 'language', { get: () => locale });
  Object.defineProperty(Navigator.prototype, 'languages', { get: () => [locale] });
}

// A tab of `context` as harness.mjs's openPhone gives one: { page, driver, errors }.
async function openTab(context, screen) {
  const tab = await context.newPage();
  await tab.setViewport(screen);
  const errors = [];
  tab.on('pageerror', (error) => errors.push(error.message));
  const page = {
    goto: (url, options) => tab.goto(url, options),
    reload: () => tab.reload(),
    close: () => tab.close(),
    bringToFront: () => tab.bringToFront(),
    evaluate: (fn, arg) => tab.evaluate(fn, arg),
    addInitScript: (fn, arg) => tab.evaluateOnNewDocument(fn, arg),
    screenshot: (options) => tab.screenshot(options),
    setViewportSize: (size) => tab.setViewport({ ...screen, ...size }),
    keyboard: { press: (key) => tab.keyboard.press(key) },
    // Requests for URLs matching `pattern` (a glob, as Playwright's route takes) go out only
    // once `handler(request)` has called request.continue().
    route: async (pattern, handler) => {
      const matches = globMatcher(pattern);
      await tab.setRequestInterception(true);
      tab.on('request', (request) => {
        if (request.isInterceptResolutionHandled()) return;
        if (matches(request.url())) handler({ continue: () => request.continue() });
        else request.continue();
      });
    },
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
  return { page, driver: page, errors };
}

function globMatcher(pattern) {
  const source = pattern.split('**').map((part) => part.split('*').map(escape).join('[^/]*')).join('.*');
  return (url) => new RegExp(`^${source}$`).test(url);
}

const escape = (text) => text.replace(/[.+?^${}()|[\]\\]/g, '\\$&');
