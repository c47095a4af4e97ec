// The browser build's cost on still screens: the main thread's busy time
// (DevTools Performance metric TaskDuration) over 10 s of the menu and of
// level selection, left untouched after 3 s of rest, beside a page that only
// runs an empty requestAnimationFrame loop, at a phone's size.
//     node tools/web/measure-still.mjs [--site DIR]
import { parseArgs } from 'node:util';
import { SITE, serveSite, launchBrowser, openPhone, sleep } from '../../tests/web/harness.mjs';

const { values: options } = parseArgs({ options: { site: { type: 'string', default: SITE } } });
const REST_MS = 3000, MEASURED_MS = 10000;

// Percent of one core the page's main thread was busy over the measured span.
async function busyPercent(cdp) {
  await cdp.send('Performance.enable');
  const taskSeconds = async () =>
    (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  await sleep(REST_MS);
  const before = await taskSeconds();
  await sleep(MEASURED_MS);
  return (100 * (await taskSeconds() - before)) / (MEASURED_MS / 1000);
}

async function measure(browser, open) {
  const { context, page, cdp, game } = await openPhone(browser, { serviceWorkers: 'block' });
  await open(page, game);
  const percent = await busyPercent(cdp);
  await context.close();
  return percent;
}

const server = await serveSite(options.site);
const browser = await launchBrowser();
try {
  const rows = [
    ['an empty requestAnimationFrame loop', async (page) => page.setContent(
      '<script>requestAnimationFrame(function f() { requestAnimationFrame(f); });</script>')],
    ['the still menu', async (page, game) => { await page.goto(server.url); await game.waitForScene('Menu'); }],
    ['still level selection', async (page, game) => { await page.goto(server.url); await game.openLevelSelection(); }],
  ];
  console.log('Main thread busy, % of a core, over 10 s after 3 s of rest');
  for (const [label, open] of rows) console.log(`  ${label.padEnd(40)}${(await measure(browser, open)).toFixed(1).padStart(6)}`);
} finally {
  await browser.close();
  await server.close();
}
