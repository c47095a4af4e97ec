// The service worker: after one visit the game starts and plays with the network
// off (the server gone), and a new build replaces the old one at the next start,
// offline too.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { ENGINE, ROOT, SITE, serveSite, launchBrowser, openPhone, levelSolution, TEST_TIMEOUT_MS } from './harness.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

// Resolves once a service worker controls the page and has settled in (activated), and
// names the caches then.
function offlineCopyReady(page) {
  return page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    while (!navigator.serviceWorker.controller || registration.active.state !== 'activated')
      await new Promise((r) => setTimeout(r, 50));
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

// The menu's Easy label once the page has settled on a build and its game has reached the
// menu; navigations while it settles are waited out.
async function settledLabel(page) {
  const end = Date.now() + 60000;
  for (;;) {
    const seen = await page.evaluate(() => (window.Module && Module.hexfillScene && Module.hexfillScene() === 'Menu'
      ? Module.hexfillQuery('MenuPanel/Canvas/PbPlay0/Label').text : null)).catch(() => null);
    if (seen) return seen;
    if (Date.now() > end) throw new Error('the page did not settle on the menu');
    await new Promise((r) => setTimeout(r, 100));
  }
}

// A build whose menu says EASY: the scene text, as long as before, changed in the program.
function rebuildWithLouderEasy(site) {
  const program = join(site, 'hexfill.wasm');
  const bytes = readFileSync(program);
  const at = bytes.indexOf(Buffer.from('"Easy  '));
  assert.ok(at >= 0, 'the program carries the menu scene');
  Buffer.from('"EASY  ').copy(bytes, at);
  writeFileSync(program, bytes);
  execFileSync('python3', [join(ROOT, 'tools/web/finish.py'), site], { stdio: 'ignore' });
}

test('a new build is what the next start plays, and then what starts offline', { timeout: TEST_TIMEOUT_MS }, async () => {
  const site = mkdtempSync(join(tmpdir(), 'hexfill-site-'));
  // The copy keeps the build's times: a rewritten file then has a Last-Modified of its own,
  // where one made in the copy's second would answer a browser's revalidation "not modified".
  cpSync(SITE, site, { recursive: true, preserveTimestamps: true });
  const server = await serveSite(site);
  const { context, page } = await openPhone(browser);
  try {
    await page.goto(server.url);
    assert.equal(await settledLabel(page), 'Easy  简单');
    const [first] = await offlineCopyReady(page);

    rebuildWithLouderEasy(site);
    await page.reload();
    // WebKitGTK's worker now and then serves one more start of the old build while the new
    // one installs (about one run in five here, loaded or not): there the second start plays it.
    if (ENGINE === 'webkit' && await settledLabel(page) !== 'EASY  简单') await page.reload();
    assert.equal(await settledLabel(page), 'EASY  简单', 'one restart plays the new build');
    const names = await page.evaluate(() => caches.keys());
    assert.equal(names.length, 1, 'one cache is left');
    assert.notEqual(names[0], first);

    await server.close();
    await page.reload();
    assert.equal(await settledLabel(page), 'EASY  简单', 'offline it starts the new build');
  } finally {
    await context.close();
    await server.close();
    rmSync(site, { recursive: true, force: true });
  }
});
