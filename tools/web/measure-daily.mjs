// The time the browser build takes to make a day's daily puzzle, as the menu's
// button does on a tap, in Debian's chromium at a phone's size, without and
// with a 4x CPU slowdown: for each weekday the mean and the slowest over
// WEEKS consecutive weeks from 2027-01-04 (a Monday), through the test hook
// Module.hexfillAsk("daily YYYY-MM-DD"), timed in the page.
//     node tools/web/measure-daily.mjs [--site DIR] [--weeks N]
import { parseArgs } from 'node:util';
import { SITE, serveSite, launchBrowser, openPhone } from '../../tests/web/harness.mjs';

const { values: options } = parseArgs({
  options: { site: { type: 'string', default: SITE }, weeks: { type: 'string', default: '26' } },
});
const WEEKS = Number(options.weeks);
const DAYS = ['Mon', 'Tue', 'Wed', 'Thu', 'Fri', 'Sat', 'Sun'];

// Milliseconds per day made, by weekday (Monday first), timed in the page.
function timeDays(page, weeks) {
  return page.evaluate((n) => {
    const byWeekday = [[], [], [], [], [], [], []];
    const day = new Date(Date.UTC(2027, 0, 4));
    for (let i = 0; i < n * 7; i++, day.setUTCDate(day.getUTCDate() + 1)) {
      const text = day.toISOString().slice(0, 10);
      const start = performance.now();
      const made = Module.hexfillAsk(`daily ${text}`);
      byWeekday[i % 7].push(performance.now() - start);
      if (!made) throw new Error(`no level for ${text}`);
    }
    return byWeekday;
  }, weeks);
}

const server = await serveSite(options.site);
const browser = await launchBrowser();
try {
  for (const rate of [1, 4]) {
    const { context, page, cdp, game } = await openPhone(browser);
    await page.goto(server.url);
    await game.waitForScene('Menu');
    await cdp.send('Emulation.setCPUThrottlingRate', { rate });
    const byWeekday = await timeDays(page, WEEKS);
    console.log(`${rate}x CPU: ms to make a day's puzzle, mean / slowest of ${WEEKS} days each`);
    byWeekday.forEach((times, i) => {
      const mean = times.reduce((a, b) => a + b, 0) / times.length;
      console.log(`  ${DAYS[i]}  ${mean.toFixed(2).padStart(7)} / ${Math.max(...times).toFixed(2).padStart(7)}`);
    });
    await context.close();
  }
} finally {
  await browser.close();
  await server.close();
}
