// Two tabs of the site play from one store: each hears of the other's saves, level
// selection shows what is stored, and no win shown on a completion panel is lost.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { noInitScripts, serveSite, launchBrowser, openPhone, openTab, levelSolution, panelTime, selectionTime, TEST_TIMEOUT_MS } from './harness.mjs';
import { prefsText, wonLevels, openSitePage, putDatabaseFiles, storedRecords, openLevel, shownBestTime } from './store-fixtures.mjs';

// Tab A and tab B (openTab: the same browser context, so the same site data) on a store
// seeded with Easy levels 1 to 5 won, B on level selection; `prepareB` gets B's page
// before it opens the site.
async function twoTabsOnFiveWins(browser, url, prepareB = async () => {}) {
  const a = await openPhone(browser);
  const seed = await openSitePage(a.context, url);
  await putDatabaseFiles(seed, { 'prefs.txt': prefsText(wonLevels(5)) });
  const b = await openTab(a.context);
  await prepareB(b.page);
  await b.page.goto(url);
  await b.game.openLevelSelection();
  return { a, b, seed };
}

// The browser runs animation frames only in the page at the front, as a phone does in the
// tab on the screen: each tab is brought to the front to be played.
test('two tabs of one site keep every win either shows, counted once each', { timeout: 2 * TEST_TIMEOUT_MS }, async () => {
  const server = await serveSite();
  const browser = await launchBrowser();
  try {
    const { a, b, seed } = await twoTabsOnFiveWins(browser, server.url);
    await a.page.bringToFront();
    await a.page.goto(server.url);
    await a.game.openLevelSelection();

    // B idles on level selection while A wins level 6; then B's sound switch saves.
    await openLevel(a.game, 5);
    const sixth = await a.game.solve(levelSolution(0, 5));
    const best6 = await a.game.prefFloat('RecordTime_0_5');
    assert.equal(panelTime(best6), sixth);
    await b.page.bringToFront();
    await b.game.waitUntil('level 6 to show its time in the other tab',
      async () => (await shownBestTime(b.game, 5)) === selectionTime(best6));
    await b.game.tapObject('GuiPanel/MenuPanel/Canvas/PbSound');
    await b.game.frames(2);
    let stored = await storedRecords(seed);
    assert.equal(stored.ints.RecordAllCount, 6);
    assert.equal(stored.ints.RunMaxLevel_0, 6);
    assert.equal(Math.fround(stored.floats.RecordTime_0_5), best6);
    assert.equal(stored.ints.RecordCount_0_5, 1);
    assert.equal(stored.ints['Settings.SoundOff'], 1, 'the switch is saved too');

    // Both tabs in level 7 at once, from the same records: A wins it first, then B.
    await openLevel(b.game, 6);
    await a.page.bringToFront();
    await a.game.tapObject('FinalPanel/FinalGroup/done_home');
    await a.game.waitForScene('Level');
    await openLevel(a.game, 6);
    const firstWin = await a.game.solve(levelSolution(0, 6));
    await b.page.bringToFront();
    const secondWin = await b.game.solve(levelSolution(0, 6));
    stored = await storedRecords(seed);
    assert.equal(stored.ints.RecordAllCount, 8, 'every win counts once');
    assert.equal(stored.ints.RecordCount_0_6, 2);
    assert.equal(stored.ints.RunMaxLevel_0, 7);
    assert.equal(panelTime(stored.floats.RecordTime_0_6), [firstWin, secondWin].sort()[0], 'the better time is kept');
    assert.equal(stored.ints.RecordCount_0_5, 1);
    assert.deepEqual([...a.errors, ...b.errors], []);
  } finally {
    await browser.close();
    await server.close();
  }
});

// A tab that never hears of the other's saves (no BroadcastChannel) writes over a store
// that changed under it: the write is refused, merged with what is stored and made again.
test('a tab deaf to the other loses none of either\'s wins when both win the same level', { timeout: TEST_TIMEOUT_MS, skip: noInitScripts }, async () => {
  const server = await serveSite();
  const browser = await launchBrowser();
  try {
    const { a, b, seed } = await twoTabsOnFiveWins(browser, server.url,
      (page) => page.addInitScript(() => { delete window.BroadcastChannel; }));
    await openLevel(b.game, 5);
    await a.page.bringToFront();
    await a.page.goto(server.url);
    await a.game.openLevelSelection();
    await openLevel(a.game, 5);
    const first = await a.game.solve(levelSolution(0, 5));
    await b.page.bringToFront();
    const second = await b.game.solve(levelSolution(0, 5));
    await b.game.frames(10);

    const stored = await storedRecords(seed);
    assert.equal(stored.ints.RecordAllCount, 7);
    assert.equal(stored.ints.RecordCount_0_5, 2);
    assert.equal(stored.ints.RunMaxLevel_0, 6);
    assert.equal(panelTime(stored.floats.RecordTime_0_5), [first, second].sort()[0]);
    assert.deepEqual([...a.errors, ...b.errors], []);
  } finally {
    await browser.close();
    await server.close();
  }
});
