// A browser that gets in the way: site data blocked, and a page sent to the
// background in the middle of a level.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { serveSite, launchBrowser, openPhone, levelSolution, panelTime, selectionTime, Game, sleep, TEST_TIMEOUT_MS } from './harness.mjs';
import { PipeBrowser } from './pipe-chromium.mjs';

// As private modes and blocked site data do: local storage and IndexedDB throw at
// every touch, and the service worker's calls reject.
function blockSiteData() {
  const insecure = () => new DOMException('The operation is insecure.', 'SecurityError');
  for (const name of ['localStorage', 'indexedDB'])
    Object.defineProperty(window, name, { configurable: true, get() { throw insecure(); } });
  const workers = Object.getPrototypeOf(navigator.serviceWorker);
  workers.getRegistration = () => Promise.reject(insecure());
  workers.register = () => Promise.reject(insecure());
}

test('with site data blocked the game still plays a level and keeps the win in memory', { timeout: TEST_TIMEOUT_MS }, async () => {
  const server = await serveSite();
  const browser = await launchBrowser();
  try {
    const { page, game, errors } = await openPhone(browser);
    await page.addInitScript(blockSiteData);
    await page.goto(server.url);
    await game.openFirstLevel();
    const time = await game.solve(levelSolution(0, 0));

    await game.tapObject('FinalPanel/FinalGroup/done_home');
    await game.waitForScene('Level');
    const cell = 'GuiPanel/CellPanel/Canvas/Cell0';
    await game.waitForSteady(cell);
    const best = await game.prefFloat('RecordTime_0_0');
    assert.equal(panelTime(best), time, 'the record kept in memory is the time the panel showed');
    assert.equal((await game.query(`${cell}/ValueText`)).text, selectionTime(best), 'the record is kept for the session');
    const complaints = (await game.log()).filter((line) => /in memory/.test(line));
    assert.equal(complaints.length, 1, `one line says the store is kept in memory:\n${complaints.join('\n')}`);
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
    await server.close();
  }
});

const clockSeconds = (text) => { const [m, s] = text.split(':').map(Number); return m * 60 + s; };

test('a hidden page stops the game and its clock, with no jump on return', { timeout: TEST_TIMEOUT_MS }, async () => {
  const server = await serveSite();
  const browser = await PipeBrowser.launch();
  try {
    const tab = await browser.openTab(server.url);
    const game = new Game(tab);
    await game.openFirstLevel();
    await game.wait(1.5);
    const clock = 'UiPanel/MenuPanel/Canvas/TimeText';
    const reading = async () => ({ ...(await game.state()), clock: clockSeconds((await game.query(clock)).text),
      wall: Date.now() / 1000 });
    const before = await reading();

    const cover = await browser.openTab('about:blank');
    assert.equal(await tab.evaluate(() => document.visibilityState), 'hidden');
    const hiddenFrom = await game.state();
    await sleep(3000);
    const hiddenTo = await game.state();
    await browser.closeTab(cover.targetId);
    await browser.activateTab(tab.targetId);
    await game.waitUntil('the page to be shown again', () => tab.evaluate(() => document.visibilityState === 'visible'));
    await game.frames(10);
    const back = await reading();

    assert.equal(hiddenTo.frames, hiddenFrom.frames, 'no game step runs while the page is hidden');
    const away = back.wall - before.wall, played = back.time - before.time;
    assert.ok(played < away - 2.5, `game time went on ${played.toFixed(2)} s in ${away.toFixed(2)} s, 3 s of it hidden`);
    assert.ok(back.clock - before.clock <= Math.ceil(away - 3) + 1,
      `the clock went from ${before.clock} s to ${back.clock} s in ${away.toFixed(2)} s, 3 s of it hidden`);
  } finally {
    await browser.close();
    await server.close();
  }
});
