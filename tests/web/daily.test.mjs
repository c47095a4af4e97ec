// The daily puzzle in the browser: the days of the committed table give the
// same levels as natively; today's puzzle, opened from the menu's button, is
// won by touch, its time stored under the day, and its share line handed on.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { serveSite, launchBrowser, openPhone, panelTime, checkedInChromium, dailySolution, ROOT, TEST_TIMEOUT_MS } from './harness.mjs';

let server, browser;
before(async () => {
  server = await serveSite();
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

const table = readFileSync(join(ROOT, 'tests/game/daily/dates.txt'), 'utf8').split('\n')
  .filter((line) => line.length > 0).map((line) => line.split(' '));

test('the days of the table give the levels they give natively', { timeout: TEST_TIMEOUT_MS, skip: checkedInChromium('the game\'s table of days') }, async () => {
  const { context, page, game, errors } = await openPhone(browser);
  await page.goto(server.url);
  await game.waitForScene('Menu');
  const made = await page.evaluate((dates) => dates.map((d) => Module.hexfillAsk(`daily ${d}`)),
    table.map(([date]) => date));
  assert.deepEqual(made, table.map(([, definition]) => definition));
  assert.equal(await page.evaluate(() => Module.hexfillAsk('daily 2027-02-29')), '', 'no such day');
  assert.deepEqual(errors, []);
  await context.close();
});

test("today's puzzle from the menu is won by touch and shared", { timeout: TEST_TIMEOUT_MS }, async () => {
  const { context, page, game, errors } = await openPhone(browser);
  await page.goto(server.url);
  await game.waitForScene('Menu');
  const today = await page.evaluate(() => {
    const d = new Date();
    const two = (n) => String(n).padStart(2, '0');
    return `${d.getFullYear()}-${two(d.getMonth() + 1)}-${two(d.getDate())}`;
  });
  await game.tapObject('MenuPanel/Canvas/PbDaily');
  await game.waitForScene('MainGame');
  assert.equal((await game.query('UiPanel/MenuPanel/Canvas/LevelText')).text, today.slice(5));
  const time = await game.solve(dailySolution(today));
  const best = await game.prefFloat(`DailyTime_${today.replaceAll('-', '')}`);
  assert.equal(panelTime(best), time, 'the stored time is the one the panel showed');

  await game.tapObject('FinalPanel/FinalGroupDaily/done_share');
  await game.waitUntil('the share line', () => page.evaluate(() => Module.hexfillLastShared()));
  assert.equal(await page.evaluate(() => Module.hexfillLastShared()), `hexfill daily ${today} ${time} streak 1`);
  await game.wait(0.8);  // the panel's buttons are locked for 0.75 s after one acts
  await game.tapObject('FinalPanel/FinalGroupDaily/done_home');
  await game.waitForScene('Menu');
  assert.deepEqual(errors, []);
  await context.close();
});
