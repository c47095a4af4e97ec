// The browser's store under a hostile browser: storage that can be written but
// not read, a browser killed right after a win, a store full to its quota or
// refusing every write for a while, and an old local storage store whose keys
// cannot be removed.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { ENGINE, checkedInChromium, noInitScripts, serveSite, launchBrowser, launchOnProfile, openPhone, openTab, levelSolution, panelTime, sleep, TEST_TIMEOUT_MS } from './harness.mjs';
import { prefsText, parsePrefs, wonLevels, openSitePage, putDatabaseFiles, databaseFiles, putLocalStorageFiles, localStorageFiles } from './store-fixtures.mjs';

const SEEDED = { 'prefs.txt': prefsText(wonLevels(5)), 'prefs.txt.bak': prefsText(wonLevels(4)) };

// Each override is an init script: what privacy tools and partitioned storage do to
// reads, while writes still work. `old`: the store is the old build's, in local storage.
// `alike`: the page's own handling of a fake that is the same in every engine, played
// in chromium (checkedInChromium); each engine plays one row of each store.
const UNREADABLE = [
  { what: 'local storage getItem throws', old: true,
    script: () => { Storage.prototype.getItem = () => { throw new DOMException('The operation is insecure.', 'SecurityError'); }; } },
  { what: 'local storage getItem returns null', old: true, alike: true, script: () => { Storage.prototype.getItem = () => null; } },
  { what: 'local storage key() throws', old: true, alike: true,
    script: () => { Storage.prototype.key = () => { throw new DOMException('The operation is insecure.', 'SecurityError'); }; } },
  { what: 'the database read throws', old: false,
    script: () => { IDBObjectStore.prototype.openCursor = () => { throw new DOMException('Read failed.', 'UnknownError'); }; } },
  { what: 'the database values read as nothing', old: false, alike: true,
    script: () => { Object.defineProperty(IDBCursorWithValue.prototype, 'value', { get: () => undefined }); } },
];


test('storage that cannot be read is never written over, and the log says so once', { timeout: TEST_TIMEOUT_MS, skip: noInitScripts }, async () => {
  const server = await serveSite();
  const browser = await launchBrowser();
  try {
    for (const { what, old, script } of UNREADABLE.filter((row) => !row.alike || !checkedInChromium(row.what))) {
      const { context, page, game, errors } = await openPhone(browser);
      // A page of the site stays open throughout: a context's site data, held in memory only,
      // may be dropped while no page of the site is open.
      const site = await openSitePage(context, server.url);
      await (old ? putLocalStorageFiles : putDatabaseFiles)(site, SEEDED);

      await page.addInitScript(script);
      await page.bringToFront();
      await page.goto(server.url);
      await game.openLevelSelection();
      await game.tapObject('GuiPanel/MenuPanel/Canvas/PbSound');  // a save
      await game.frames(2);
      const said = (await game.log()).filter((line) => /in memory/.test(line));
      assert.equal(said.length, 1, `${what}: one line says so:\n${said.join('\n')}`);
      await page.close();
      const held = old ? await localStorageFiles(site) : await databaseFiles(site);
      assert.deepEqual(held, SEEDED, `${what}: the store is as it was`);

      const next = await openTab(context);
      await next.page.goto(server.url);
      await next.game.waitForScene('Menu');
      assert.equal(await next.game.prefFloat('RecordTime_0_4'), 34, `${what}: readable again, the records are all there`);
      assert.deepEqual([...errors, ...next.errors], [], what);
      await context.close();
    }
  } finally {
    await browser.close();
    await server.close();
  }
});

// Kills the browser `afterMs` after the completion panel of level 1, then starts it again
// on the same profile; the best time the new start finds, and the one the panel showed.
async function killAfterWin(url, profile, afterMs) {
  let browser = await launchOnProfile(profile);
  const { page, game } = await browser.openPhone();
  await page.goto(url);
  await game.openFirstLevel();
  const shown = await game.solve(levelSolution(0, 0));
  await sleep(afterMs);
  await browser.kill();
  browser = await launchOnProfile(profile);
  try {
    const next = await browser.openPhone();
    await next.page.goto(url);
    await next.game.waitForScene('Menu');
    return { shown, kept: await next.game.prefFloat('RecordTime_0_0') };
  } finally {
    await browser.close();
  }
}

// MiniBrowser under WebDriver keeps every session's site data in memory only.
const noProfile = ENGINE === 'webkit' && 'WebKit\'s driven browser keeps no site data on a profile to outlive it';

test('a win shown on the completion panel outlives the browser killed a second later', { timeout: 2 * TEST_TIMEOUT_MS, skip: noProfile }, async () => {
  const server = await serveSite();
  const profile = mkdtempSync(join(tmpdir(), 'hexfill-killed-'));
  try {
    for (let kill = 0; kill < 2; kill++) {
      const { shown, kept } = await killAfterWin(server.url, profile, 1000);
      assert.ok(kept > 0, `kill ${kill + 1}: the win of ${shown} is lost`);
      if (kill === 0) assert.equal(panelTime(kept), shown);
    }
  } finally {
    rmSync(profile, { recursive: true, force: true });
    await server.close();
  }
});

// Bytes that do not compress, as a damaged value of any size may be.
const junk = (size) => Array.from({ length: size }, (_, i) => String.fromCharCode((i * 7919 + (i >> 8) * 31) & 255)).join('');

// Two full quotas: the browser's own, 1 MB for a store that holds 3 MB, where a damaged
// value is set aside whole (a rename takes no room); and one that counts each value
// written in full, where a second copy of the damaged value can never fit.
const FULL = [
  { what: 'a quota of 1 MB', quota: 1 << 20, keepsDamaged: true },
  { what: 'a quota counting each value written', keepsDamaged: false, script: () => {
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function(value, key) {
      if (typeof value === 'string' && value.length >= 1 << 20) throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      return put.call(this, value, key);
    };
  } },
];

// The browser's quota is set through chromium's DevTools only.
const noQuota = ENGINE !== 'chromium' && 'only chromium\'s DevTools can set a site\'s quota';

test('a damaged store of 3 MB in a full quota is set aside or given up with a line, and the win is saved', { timeout: TEST_TIMEOUT_MS, skip: noInitScripts }, async (t) => {
  const server = await serveSite();
  const browser = await launchBrowser();
  try {
    for (const { what, quota, script, keepsDamaged } of FULL) await t.test(what, { skip: quota && noQuota }, async () => {
      const { context, page, game, errors } = await openPhone(browser);
      const site = await openSitePage(context, server.url);
      await putDatabaseFiles(site, { 'prefs.txt': junk(3 << 20), 'prefs.txt.bak': SEEDED['prefs.txt'] });
      if (quota) {
        const cdp = await context.newCDPSession(site);
        await cdp.send('Storage.overrideQuotaForOrigin', { origin: new URL(server.url).origin, quotaSize: quota });
      }
      if (script) await page.addInitScript(script);
      await page.bringToFront();
      await page.goto(server.url);
      await game.openFirstLevel();
      const shown = await game.solve(levelSolution(0, 0));
      await game.frames(10);

      const files = await databaseFiles(site);
      const damaged = Object.keys(files).filter((name) => /damaged/.test(name));
      const log = await game.log();
      const givenUp = log.filter((line) => /damaged copy prefs\.txt\.damaged-\S+ \(3145728 bytes\) .* given up/.test(line));
      assert.equal(damaged.length, keepsDamaged ? 1 : 0, `${what}: ${damaged}`);
      assert.equal(givenUp.length, keepsDamaged ? 0 : 1, `${what}:\n${log.join('\n')}`);
      if (keepsDamaged) assert.equal(files[damaged[0]].length, 3 << 20, `${what}: kept whole`);
      const stored = parsePrefs(files['prefs.txt']);
      assert.equal(stored.ints.RecordCount_0_0, 2, `${what}: the win is saved, on top of the backup's records`);
      assert.equal(stored.ints.RecordAllCount, 6, what);
      assert.ok(panelTime(stored.floats.RecordTime_0_0) === shown || stored.floats.RecordTime_0_0 === 30, `${what}: ${shown}`);
      assert.deepEqual(log.filter((line) => /did not keep/.test(line)), [], what);
      assert.deepEqual(errors, [], what);
      await context.close();
    });
  } finally {
    await browser.close();
    await server.close();
  }
});

test('a store refusing every write says so once and saves as soon as it takes writes again', { timeout: TEST_TIMEOUT_MS, skip: noInitScripts }, async () => {
  const server = await serveSite();
  const browser = await launchBrowser();
  try {
    const { context, page, game, errors } = await openPhone(browser);
    await page.addInitScript(() => {
      window.hexfillStoreFull = true;
      const put = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function(value, key) {
        if (window.hexfillStoreFull) throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
        return put.call(this, value, key);
      };
    });
    await page.goto(server.url);
    await game.openLevelSelection();
    for (let tap = 0; tap < 3; tap++) {
      await game.tapObject('GuiPanel/MenuPanel/Canvas/PbSound');
      await game.frames(5);
    }
    const said = async (pattern) => (await game.log()).filter((line) => pattern.test(line));
    assert.equal((await said(/did not keep the last save \(QuotaExceededError/)).length, 1);
    await page.evaluate(() => { window.hexfillStoreFull = false; });
    await game.waitUntil('the save to be made again', async () => (await said(/saving works again/)).length === 1, 20000);
    const site = await openSitePage(context, server.url);
    assert.equal(parsePrefs((await databaseFiles(site))['prefs.txt']).ints['Settings.SoundOff'], 1, 'three switches: off');
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
    await server.close();
  }
});

test('an old local storage store is carried over once, its half-made files left behind, though its keys cannot be removed', { timeout: TEST_TIMEOUT_MS, skip: noInitScripts }, async () => {
  const server = await serveSite();
  const browser = await launchBrowser();
  try {
    const { context, page, game, errors } = await openPhone(browser);
    const site = await openSitePage(context, server.url);
    await putLocalStorageFiles(site, { ...SEEDED, 'prefs.txt.tmp': 'half a save' });
    await page.addInitScript(() => { Storage.prototype.removeItem = () => { throw new DOMException('The operation is insecure.', 'SecurityError'); }; });
    await page.bringToFront();
    await page.goto(server.url);
    await game.openLevelSelection();
    assert.equal(await game.prefFloat('RecordTime_0_4'), 34);
    await game.tapObject('GuiPanel/MenuPanel/Canvas/PbSound');
    await game.frames(10);

    const files = await databaseFiles(site);
    assert.deepEqual(Object.keys(files).filter((name) => name.endsWith('.tmp')), []);
    assert.equal(parsePrefs(files['prefs.txt']).ints['Settings.SoundOff'], 1);
    assert.equal(parsePrefs(files['prefs.txt']).ints.RecordAllCount, 5);
    const complaints = (await game.log()).filter((line) => /cannot save|did not keep|in memory/.test(line));
    assert.deepEqual(complaints, []);
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
    await server.close();
  }
});
