// What a player meets on a phone, through the harness as a player would: the title from
// the page's first paint on, Escape on the menu, the full-screen ad card (what shows behind
// it, its shape on a tablet, back closing it) and a finger's slack around tray pieces.
//   HEXFILL_SHOTS=DIR  also saves the screens these tests look at as PNG files in DIR
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { ENGINE, noInitScripts, checkedInChromium, serveSite, launchBrowser, openPhone, adCloseMark, TEST_TIMEOUT_MS } from './harness.mjs';

const SHOTS = process.env.HEXFILL_SHOTS;
const TABLET = { viewport: { width: 820, height: 1180 }, deviceScaleFactor: 2 };

let server, browser;
before(async () => {
  server = await serveSite();
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

async function shot(page, name) {
  if (!SHOTS) return;
  mkdirSync(SHOTS, { recursive: true });
  await page.screenshot({ path: join(SHOTS, `${name}.png`) });
}

// The colours of the page's picture at CSS points, as 0xRRGGBB.
async function pixels(page, points) {
  const png = (await page.screenshot()).toString('base64');
  return page.evaluate(async ([data, at]) => {
    const img = new Image();
    img.src = `data:image/png;base64,${data}`;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const ctx = c.getContext('2d');
    ctx.drawImage(img, 0, 0);
    const scale = img.width / innerWidth;
    return at.map(({ x, y }) => {
      const [r, g, b] = ctx.getImageData(Math.round(x * scale), Math.round(y * scale), 1, 1).data;
      return (r << 16) | (g << 8) | b;
    });
  }, [png, points]);
}

const brightness = (rgb) => ((rgb >> 16) + ((rgb >> 8) & 255) + (rgb & 255)) / 3;

// On the menu with the interstitial loaded, then Easy tapped: the card shows over level selection.
async function underTheCard(game) {
  await game.waitForScene('Menu');
  await game.wait(1);  // the menu's interstitial has loaded
  await game.tapObject('MenuPanel/Canvas/PbPlay0');
  await game.waitForScene('Level');
  await game.waitUntil('the ad card', () => game.paused());
}

// WebDriver cannot hold back a request either.
test('the page and the boot screen show the title where the menu shows it, drawn from the first frame', { timeout: TEST_TIMEOUT_MS, skip: noInitScripts }, async () => {
  const { context, page, game, errors } = await openPhone(browser);
  let startGame;
  const programHeld = new Promise((resolve) => { startGame = resolve; });
  await page.route('**/hexfill.js', async (route) => { await programHeld; await route.continue(); });
  await page.addInitScript(() => { window.Module = { hexfillStartStepped: 1 / 60 }; });
  await page.goto(server.url, { waitUntil: 'domcontentloaded' });
  const waiting = await page.evaluate(async () => {
    const img = document.querySelector('#hexfill-loading img');
    await img.decode();
    const r = img.getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2, height: r.height,
      background: getComputedStyle(document.body).backgroundColor, label: img.alt };
  });
  await shot(page, '1a-page-before-the-program');
  assert.equal(waiting.label, 'hexfill', 'the waiting page names the game');
  assert.equal(waiting.background, 'rgb(13, 18, 41)', 'the waiting page has the boot screen\'s colour');

  startGame();
  await game.stepFrames(1 / 60);
  await game.frames(1);
  await game.waitUntil('the first frame', () => page.evaluate(() =>
    performance.getEntriesByName('hexfill-first-frame').length > 0));
  const [frame, sprite] = await page.evaluate(() => ['hexfill-first-frame', 'hexfill-first-sprite']
    .map((name) => performance.getEntriesByName(name)[0]?.detail.frame));
  assert.equal(sprite, frame, `the first frame drawn (${frame}) already shows the title (${sprite})`);
  assert.equal((await game.state()).scene, 'Boot');
  const boot = await game.query('BootPanel/Canvas/TitleEn');
  assert.equal((await game.query('BootPanel/Canvas/TitleZh')).active, false, 'one title, in English');
  await shot(page, '1b-boot-first-frame');
  assert.ok(Math.hypot(boot.clientX - waiting.x, boot.clientY - waiting.y) < 2,
    `the page's title at ${waiting.x},${waiting.y}, the boot screen's at ${boot.clientX},${boot.clientY}`);

  await game.wait(0.8);
  assert.equal((await game.state()).scene, 'Menu');
  const menu = await game.query('MenuPanel/Canvas/TitleEn');
  assert.ok(Math.hypot(menu.clientX - boot.clientX, menu.clientY - boot.clientY) < 0.5, 'the menu\'s title stays put');
  assert.deepEqual(errors, []);
  await context.close();
});

test('Escape on the menu, or three from a level, leaves the game playable', { timeout: TEST_TIMEOUT_MS }, async () => {
  const { context, page, game, errors } = await openPhone(browser);
  await page.goto(server.url);
  await game.waitForScene('Menu');
  await page.keyboard.press('Escape');
  await game.frames(5);
  assert.equal((await game.state()).scene, 'Menu');
  await game.openFirstLevel();
  for (let i = 0; i < 3; i++) {
    await page.keyboard.press('Escape');
    await game.wait(0.6);  // past each scene's button lock
  }
  assert.equal((await game.state()).scene, 'Menu');
  assert.equal(await page.evaluate(() => document.getElementById('hexfill-status').hidden), true, 'no message ends the page');
  await game.openLevelSelection();
  assert.equal((await game.state()).scene, 'Level', 'the menu still plays');
  assert.deepEqual(errors, []);
  await context.close();
});

test('behind the ad card is level selection as it returns, and back closes the card', { timeout: TEST_TIMEOUT_MS }, async () => {
  const { context, page, game, errors } = await openPhone(browser);
  await page.goto(server.url);
  await underTheCard(game);
  const badge = 'GuiPanel/MenuPanel/Canvas/';
  assert.equal((await game.query(`${badge}HardLevelImage`)).active, false, 'no Hard badge behind the card');
  assert.equal((await game.query(`${badge}EasyLevelImage`)).active, true);
  assert.equal((await game.query('GuiPanel/CellPanel/Canvas/Cell0/NameText')).text, '1', 'the grid is filled');

  await page.evaluate(() => history.back());
  await game.waitUntil('back to close the card', async () => !(await game.paused()));
  await game.frames(5);
  assert.equal((await game.state()).scene, 'Level', 'back closed the card and nothing else');
  await page.evaluate(() => history.back());
  await game.waitForScene('Menu');
  assert.deepEqual(errors, []);
  await context.close();
});

test('on a tablet the card keeps its shape, centred, and its close mark closes it', { timeout: TEST_TIMEOUT_MS }, async () => {
  const { context, page, game, errors } = await openPhone(browser, TABLET);
  await page.goto(server.url);
  await underTheCard(game);
  const mark = await page.evaluate(adCloseMark);
  // A stretched card would reach past 12% of the width; this one starts at 22%.
  const cardWidth = 1180 * 1080 / 2340;  // the mark's disc, beside its white cross
  const probes = [{ x: 820 * 0.12, y: 590 }, { x: 410, y: 590 }, { x: mark.x + 0.025 * cardWidth, y: mark.y }];
  const [band, card, closeMark] = await game.waitUntil('the card drawn', async () => {
    const seen = await pixels(page, probes);
    return brightness(seen[1]) > 180 ? seen : null;  // its image may still be on its way
  });
  await shot(page, '3b-tablet-ad-card');
  assert.ok(brightness(band) < 40, `the band beside the card is shade, ${band.toString(16)}`);
  assert.ok(brightness(card) > 180, `the card's middle is paper, ${card.toString(16)}`);
  assert.ok(brightness(closeMark) < 200, `the close mark is drawn where it is tapped, ${closeMark.toString(16)}`);
  assert.equal(await game.closeFullScreenAd(), true);
  assert.equal((await game.state()).scene, 'Level');
  assert.deepEqual(errors, []);
  await context.close();
});

// The cells of the tray's lowest piece, and that piece's index.
async function lowestTrayPiece(game) {
  let lowest = null;
  for (let index = 0; ; index++) {
    const cells = await game.pieceCells(index);
    if (cells.length === 0) break;
    for (const cell of cells) if (!lowest || cell.clientY > lowest.cell.clientY) lowest = { index, cell, cells };
  }
  return lowest;
}

const nearestApart = (cells) => Math.min(...cells.flatMap((a, i) => cells.slice(i + 1)
  .map((b) => Math.hypot(a.clientX - b.clientX, a.clientY - b.clientY))));

test('a touch within a fingertip of a tray piece lifts it; one farther lifts nothing', { timeout: TEST_TIMEOUT_MS, skip: checkedInChromium('the game\'s touch areas') }, async () => {
  const { context, page, game, errors } = await openPhone(browser);
  await page.goto(server.url);
  await game.openFirstLevel();
  await game.wait(1.5);
  const { index, cell, cells } = await lowestTrayPiece(game);
  await game.waitForSteady(`MastCubesGroup/MastCube${index}`);
  const halfCell = nearestApart(cells) / 2;
  const lifts = async (gap) => {
    const from = { x: cell.clientX, y: cell.clientY + halfCell + gap };
    const before = await game.pieceAnchor(index);
    await game.touch('touchStart', from);
    await game.frames(2);
    await game.moveFinger(from, { x: from.x, y: from.y - 200 }, 4);
    const held = await game.pieceAnchor(index);
    await game.moveFinger({ x: from.x, y: from.y - 200 }, from, 4);
    await game.touch('touchEnd', from);
    await game.frames(3);
    return Math.abs(held.clientY - before.clientY) > 50;
  };
  assert.equal(await lifts(18), true, 'a touch 18 px below the piece\'s lowest cell lifts it');
  await game.wait(0.2);
  assert.equal(await lifts(40), false, 'a touch 40 px below lifts nothing');
  assert.deepEqual(errors, []);
  await context.close();
});

// WebKitGTK is played here with a mouse, a pointer that hovers: a desktop window, rightly shown no notice.
const noPhoneOnItsSide = ENGINE === 'webkit' && 'WebKit here has a mouse, not a finger: its window is a desktop\'s';

test('a phone on its side is asked, in its language and as page text, to turn upright; the game waits', { timeout: TEST_TIMEOUT_MS, skip: noPhoneOnItsSide }, async () => {
  const landscape = { viewport: { width: 844, height: 390 } };
  const notice = (page) => page.evaluate(() => {
    const note = document.getElementById('hexfill-upright');
    return { shown: getComputedStyle(note).display !== 'none', role: note.getAttribute('role'), text: note.innerText.trim() };
  });
  const { context, page, game, errors } = await openPhone(browser);
  await page.goto(server.url);
  await game.openFirstLevel();
  assert.equal((await notice(page)).shown, false, 'upright: no notice');
  await page.setViewportSize(landscape.viewport);
  await game.displayFrames(3);
  await shot(page, '5-phone-on-its-side');
  assert.deepEqual(await notice(page), { shown: true, role: 'status', text: 'Turn your phone upright to play.' });
  await page.setViewportSize({ width: 390, height: 844 });
  await game.frames(3);
  assert.equal((await notice(page)).shown, false);
  assert.equal((await game.state()).scene, 'MainGame', 'the level is still open');
  assert.deepEqual(errors, []);
  await context.close();

  const chinese = await openPhone(browser, { ...landscape, locale: 'zh-CN' });
  await chinese.page.goto(server.url);
  assert.equal((await notice(chinese.page)).text, '请把手机竖过来玩。');
  await chinese.context.close();

  const desktop = await openPhone(browser, { viewport: { width: 1280, height: 720 }, deviceScaleFactor: 1, isMobile: false, hasTouch: false });
  await desktop.page.goto(server.url);
  assert.equal((await notice(desktop.page)).shown, false, 'a desktop window keeps the pillarboxed game');
  await desktop.context.close();
});

test('at 360 x 780 a tap 21.5 px beside the middle of a level\'s back button, off its picture, takes it', { timeout: TEST_TIMEOUT_MS, skip: checkedInChromium('the game\'s touch areas') }, async () => {
  const { context, page, game, errors } = await openPhone(browser, { viewport: { width: 360, height: 780 } });
  await page.goto(server.url);
  await game.openFirstLevel();
  await game.wait(1);
  const back = await game.waitForSteady('UiPanel/MenuPanel/Canvas/PbBack');
  await game.tap({ x: back.clientX + 21.5, y: back.clientY + 21.5 });
  await game.waitForScene('Level');
  assert.deepEqual(errors, []);
  await context.close();
});

const noNotch = ENGINE !== 'chromium' && 'only chromium\'s DevTools can give a page safe-area insets';

test('with a notch and a home indicator the backdrop fills the screen and the controls keep clear', { timeout: TEST_TIMEOUT_MS, skip: noNotch }, async () => {
  const { context, page, cdp, game, errors } = await openPhone(browser);
  const top = 47, bottom = 34;
  await cdp.send('Emulation.setSafeAreaInsetsOverride',
    { insets: { top, topMax: top, bottom, bottomMax: bottom, left: 0, right: 0 } });
  await page.goto(server.url);
  await game.waitForScene('Menu');
  await game.wait(2.5);  // the menu's entrance
  await shot(page, '8-notch-menu');
  const [band, below, flat] = await pixels(page, [{ x: 4, y: top / 2 }, { x: 4, y: top + 6 }, { x: 4, y: 844 - bottom / 2 }]);
  const apart = (a, b) => Math.max(...[16, 8, 0].map((s) => Math.abs(((a >> s) & 255) - ((b >> s) & 255))));
  assert.ok(apart(band, below) <= 6, `the band under the notch (${band.toString(16)}) goes on as the backdrop below it (${below.toString(16)})`);
  assert.notEqual(band, 0x0d1229, 'the band is not the page\'s flat colour');
  assert.notEqual(flat, 0x0d1229, 'nor is the one under the home indicator');

  await game.tapObject('MenuPanel/Canvas/PbPlay0');
  await game.waitForScene('Level');
  await shot(page, '8-notch-ad-card');
  assert.equal(await game.closeFullScreenAd(), true, 'the card\'s close mark, inside the safe area');
  await game.waitUntil('level 1 to open', async () => {
    await game.tapObject('GuiPanel/CellPanel/Canvas/Cell0');
    await game.wait(0.5);
    return (await game.state()).scene === 'MainGame';
  });
  await game.wait(1.5);
  await shot(page, '8-notch-level');
  const back = await game.waitForSteady('UiPanel/MenuPanel/Canvas/PbBack');
  assert.ok(back.clientY - 20 > top, `the back button (${back.clientY}) is below the notch`);
  await game.tap({ x: back.clientX, y: back.clientY });
  await game.waitForScene('Level');
  assert.deepEqual(errors, []);
  await context.close();
});
