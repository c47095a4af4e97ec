// The service worker: after one visit the game starts and plays with the network
// off (the server gone), and a new build replaces the old cache, served from then on.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { ROOT, SITE, serveSite, launchBrowser, openPhone, levelSolution, TEST_TIMEOUT_MS } from './harness.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

// Resolves once a service worker controls the page, and names the caches then.
function offlineCopyReady(page) {
  return page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    while (!navigator.serviceWorker.controller) await new Promise((r) => setTimeout(r, 50));
    return caches.keys();
  });
}

test('after one visit the game starts and plays with the network off', { timeout: TEST_TIMEOUT_MS }, async () => {
  const server = await serveSite();
  const { context, page, game, errors } = await openPhone(browser);
  try {
    await page.goto(server.url);
    await game.waitForScene('Menu');
    assert.equal((await offlineCopyReady(page)).length, 1, 'one cache holds the build');

    await server.close();
    await page.reload();
    await game.openFirstLevel();
    await game.solve(levelSolution(0, 0));
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
    await server.close();
  }
});

test('a new build fills its own cache, deletes the old one and is what starts offline', { timeout: TEST_TIMEOUT_MS }, async () => {
  const site = mkdtempSync(join(tmpdir(), 'hexfill-site-'));
  cpSync(SITE, site, { recursive: true });
  const server = await serveSite(site);
  const { context, page, game } = await openPhone(browser);
  try {
    await page.goto(server.url);
    await game.waitForScene('Menu');
    const [first] = await offlineCopyReady(page);

    writeFileSync(join(site, 'probe.txt'), 'the second build\n');
    execFileSync('python3', [join(ROOT, 'web/finish.py'), site], { stdio: 'ignore' });
    // The check for a new build runs on a navigation; a quiet page of the site lets it run
    // at once (with software GL a playing page keeps headless chromium's main thread so busy
    // that starting the new worker waits). An image, which every engine shows as a page.
    await page.goto(new URL('icons/icon-192.png', server.url).href);
    await game.waitUntil('the second build to replace the first', async () => {
      const names = await page.evaluate(() => caches.keys());
      return names.length === 1 && names[0] !== first;
    });

    await server.close();
    await page.goto(server.url);
    await game.waitForScene('Menu');
    const probe = await page.evaluate(() => fetch('probe.txt').then((r) => r.text()));
    assert.equal(probe, 'the second build\n');
  } finally {
    await context.close();
    await server.close();
    rmSync(site, { recursive: true, force: true });
  }
});
