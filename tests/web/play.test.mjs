// A player's first visit on a phone: the menu, Easy and level 1 chosen by taps,
// every piece dragged onto the board by touch, the completion panel; then a
// reload that still knows the record and the unlock, and the on-screen back
// control that takes a phone with no back key out of level selection.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serveSite, launchBrowser, openPhone, levelSolution, panelTime, selectionTime, TEST_TIMEOUT_MS } from './harness.mjs';

let server, browser;
before(async () => {
  server = await serveSite();
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

test('level 1 is won by touch, its record and unlock outlive a reload, back leaves level selection', { timeout: TEST_TIMEOUT_MS }, async () => {
  const { context, page, game, errors } = await openPhone(browser);
  await page.goto(server.url);
  await game.waitForScene('Menu');
  assert.ok((await game.query('MenuPanel/Canvas/PbPlay0')).active, 'the menu shows its Easy button');
  assert.ok(await page.evaluate(() => document.getElementById('hexfill-loading').hidden),
    'the loading sign is gone once the game draws');

  await game.openFirstLevel();
  const time = await game.solve(levelSolution(0, 0));

  await page.reload();
  await game.openLevelSelection();
  const cell = 'GuiPanel/CellPanel/Canvas/Cell';
  await game.waitForSteady(`${cell}0`);
  assert.equal((await game.query(`${cell}0/PbCell0`)).active, true, 'level 1 is marked done');
  const best = await game.prefFloat('RecordTime_0_0');
  assert.equal(panelTime(best), time, 'the stored record is the time the panel showed');
  assert.equal((await game.query(`${cell}0/ValueText`)).text, selectionTime(best), 'level 1 shows its best time');
  assert.equal((await game.query(`${cell}1/PbCell1`)).active, true, 'level 2 is open to play');
  assert.equal((await game.query(`${cell}2/PbCell2`)).active, true, 'level 3 is still locked');

  await game.tapObject('GuiPanel/MenuPanel/Canvas/PbExit');  // the on-screen exit
  await game.waitForScene('Menu');
  assert.deepEqual(errors, []);
  await context.close();
});
