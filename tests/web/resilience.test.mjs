// A browser that gets in the way: sound held back until the first touch, site data
// blocked, a page sent to the background in the middle of a level, and a WebGL context
// lost and given back.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { NATIVE, ENGINE, serveSite, launchBrowser, openPhone, levelSolution, panelTime, selectionTime, sleep, TEST_TIMEOUT_MS } from './harness.mjs';

// This machine has no sound device (no /dev/snd, no sound server), and Firefox's audio
// contexts then never start; chromium's and WebKit's run on a silent output.
const noSound = ENGINE === 'firefox' && 'Firefox runs no audio context without a sound device';

test('the sound starts at the first touch and not before', { timeout: TEST_TIMEOUT_MS, skip: noSound }, async () => {
  const server = await serveSite();
  const browser = await launchBrowser();
  try {
    const { page, game } = await openPhone(browser);
    await page.goto(server.url);
    await game.waitForScene('Menu');
    const sound = () => page.evaluate(() => Module.hexfillAudioState());
    assert.equal(await sound(), 'none', 'no sound is made before the player touches the page');
    await game.tapObject('MenuPanel/Canvas/PbPlay0');
    await game.waitUntil('the sound to start', async () => (await sound()) === 'running');
  } finally {
    await browser.close();
    await server.close();
  }
});

// WebKitGTK's browser can switch off local storage only, and WebDriver runs no script
// before the page's own, so IndexedDB cannot be blocked there.
const noBlockedSiteData = ENGINE === 'webkit' && 'WebKit cannot be given blocked site data here';

test('with site data blocked the game still plays a level and keeps the win in memory', { timeout: TEST_TIMEOUT_MS, skip: noBlockedSiteData }, async () => {
  const server = await serveSite();
  const browser = await launchBrowser();
  try {
    const { page, game, errors } = await openPhone(browser, { blockStorage: true });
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
  const browser = await launchBrowser({ realVisibility: true });
  try {
    const { page, game } = await openPhone(browser);
    await page.goto(server.url);
    await game.openFirstLevel();
    await game.wait(1.5);
    const clock = 'UiPanel/MenuPanel/Canvas/TimeText';
    const reading = async () => ({ ...(await game.state()), clock: clockSeconds((await game.query(clock)).text),
      wall: Date.now() / 1000 });
    const before = await reading();

    // The page notes each change of its visibility and the game's frames then: a driver may
    // not reach a tab that is not in front.
    await page.evaluate(() => {
      window.hexfillTestSeen = [];
      document.addEventListener('visibilitychange', () => window.hexfillTestSeen.push(
        { state: document.visibilityState, frames: Module.hexfillFrames(), at: performance.now() }));
    });
    const uncover = await page.cover();
    await sleep(3000);
    await uncover();
    await game.waitUntil('the page to be shown again', () => page.evaluate(() => document.visibilityState === 'visible'));
    await game.frames(10);
    const back = await reading();
    const seen = await page.evaluate(() => window.hexfillTestSeen);

    assert.deepEqual(seen.map((s) => s.state), ['hidden', 'visible'], 'the page went hidden under the other tab');
    assert.ok(seen[1].at - seen[0].at > 2500, `hidden for ${(seen[1].at - seen[0].at).toFixed(0)} ms`);
    assert.equal(seen[1].frames, seen[0].frames, 'no game step runs while the page is hidden');
    const away = back.wall - before.wall, played = back.time - before.time;
    assert.ok(played < away - 2.5, `game time went on ${played.toFixed(2)} s in ${away.toFixed(2)} s, 3 s of it hidden`);
    assert.ok(back.clock - before.clock <= Math.ceil(away - 3) + 1,
      `the clock went from ${before.clock} s to ${back.clock} s in ${away.toFixed(2)} s, 3 s of it hidden`);
  } finally {
    await browser.close();
    await server.close();
  }
});

// The page's canvas context, lost as a GPU reset or a backgrounded phone loses it, and
// given back a moment later.
function loseContext(ms) {
  const canvas = document.querySelector('canvas');
  const gl = canvas.getContext('webgl2') || canvas.getContext('webgl');  // the page's own
  window.hexfillTestContext = gl;
  const loss = gl.getExtension('WEBGL_lose_context');
  loss.loseContext();
  setTimeout(() => loss.restoreContext(), ms);
}

test('a lost WebGL context comes back with every image drawn, and play goes on', { timeout: TEST_TIMEOUT_MS }, async () => {
  const server = await serveSite();
  const browser = await launchBrowser();
  const work = mkdtempSync(join(tmpdir(), 'hexfill-context-'));
  const sameImages = () => {
    try {
      execFileSync(join(NATIVE, 'tools/image/hexfill-image'), ['compare', join(work, 'before.png'), join(work, 'after.png')]);
      return true;
    } catch {
      return false;
    }
  };
  try {
    const { page, game, errors } = await openPhone(browser);
    await page.goto(server.url);
    await game.openLevelSelection();
    const cell = 'GuiPanel/CellPanel/Canvas/Cell0';
    await game.waitForSteady(cell);
    // The banner comes in a moment after the scene (later in a slow engine): the screen is
    // shot once it has stopped changing.
    await game.waitUntil('the screen to stop changing', async () => {
      await page.screenshot({ path: join(work, 'before.png') });
      await game.wait(0.5);
      await page.screenshot({ path: join(work, 'after.png') });
      return sameImages();
    });

    const framesBefore = (await game.state()).frames;
    await page.evaluate(loseContext, 300);
    await game.waitUntil('the context to come back', () => page.evaluate(() => !window.hexfillTestContext.isContextLost()));
    await game.frames(10);
    await page.screenshot({ path: join(work, 'after.png') });
    assert.ok(sameImages(), 'level selection is drawn as it was before the loss');

    assert.ok((await game.state()).frames > framesBefore, 'the game stepped on');
    await game.tapObject(cell);
    await game.waitForScene('MainGame');
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
    await server.close();
    rmSync(work, { recursive: true, force: true });
  }
});
