// The README's four scenes drawn by the browser, compared with the desktop's golden
// images (tests/golden/) by the repo's image tool. The script that draws the goldens
// (tools/screenshots.script) is played here with real touches, on the goldens' own
// screen (1080 x 2340 pixels: 360 x 780 at scale 3), the game stepped frame by frame
// of 1/60 s as under the runner, so each screenshot shows the frame the runner shot.
// What was drawn for a scene that differs is kept in build/web-tests/.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, copyFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { ROOT, NATIVE, PHONE, ENGINE, serveSite, launchBrowser, openPhone, checkedInChromium, TEST_TIMEOUT_MS } from './harness.mjs';

const SCRIPT = join(ROOT, 'tools/screenshots.script');
const IMAGE_TOOL = join(NATIVE, 'tools/image/hexfill-image');
const KEPT = join(ROOT, 'build/web-tests');
const SCALE = PHONE.deviceScaleFactor;

let server, browser, work;
before(async () => {
  server = await serveSite();
  browser = await launchBrowser();
  work = mkdtempSync(join(tmpdir(), 'hexfill-golden-'));
});
after(async () => {
  await browser?.close();
  await server?.close();
  rmSync(work, { recursive: true, force: true });
});

function readScript() {
  return readFileSync(SCRIPT, 'utf8').split('\n').map((line) => line.trim())
    .filter((line) => line && !line.startsWith('#')).map((line) => line.split(/\s+/));
}

// The script's screen size sets the page's: its pixels are the page's device pixels.
function screenOf(commands) {
  const screen = commands.find(([name]) => name === 'screen');
  const [width, height] = screen ? screen.slice(1).map(Number) : [1080, 2340];
  return { width, height };
}

// "null" when it matches, else what the image tool said, with the drawn image kept.
function differences(scene, shot) {
  const small = join(work, `${scene}-small.png`);
  execFileSync(IMAGE_TOOL, ['shrink', shot, small, String(SCALE)]);
  try {
    execFileSync(IMAGE_TOOL, ['compare', join(ROOT, 'tests/golden', `${scene}.png`), small], { encoding: 'utf8' });
    return null;
  } catch (failure) {
    mkdirSync(KEPT, { recursive: true });
    copyFileSync(small, join(KEPT, `golden-actual-${scene}.png`));
    return `${scene}: ${failure.stdout.trim()}\n  drawn: ${join(KEPT, `golden-actual-${scene}.png`)}`;
  }
}

// Plays the script's commands as the headless runner does, one game frame where it runs one.
async function play(commands, { page, game }, screen) {
  // A point of the script, "@PATH" or "X Y" in screen pixels from the bottom left, and the words after it.
  const point = async ([first, ...rest]) => {
    if (first.startsWith('@')) {
      const o = await game.waitForSteady(first.slice(1));
      return [{ x: o.clientX, y: o.clientY }, rest];
    }
    return [{ x: Number(first) / SCALE, y: (screen.height - Number(rest[0])) / SCALE }, rest.slice(1)];
  };
  const shots = [];
  let started = false;
  for (const [name, ...words] of commands) {
    if (name === 'wait') {
      // The runner's game starts at its first wait; the page's started a few frames earlier.
      const since = started ? 0 : (await game.state()).time;
      await game.wait(Number(words[0]) - since);
      started = true;
    } else if (name === 'tap') {
      await game.tap((await point(words))[0]);
    } else if (name === 'drag') {
      const [from, rest] = await point(words);
      const [to, [steps = 8]] = await point(rest);
      await game.drag(from, to, Number(steps));
    } else if (name === 'touch') {
      const type = { began: 'touchStart', moved: 'touchMove', ended: 'touchEnd' }[words[0]];
      await game.touch(type, (await point(words.slice(1)))[0]);
    } else if (name === 'frame') {
      await game.frames(1);
    } else if (name === 'screenshot') {
      const file = join(work, words[0]);
      await page.screenshot({ path: file });
      shots.push({ scene: words[0].replace(/\.png$/, ''), file });
    }
  }
  return shots;
}

// WebKitGTK's window is neither as narrow as the goldens' screen (360 CSS px; its toolbar
// holds it at 447) nor drawn at 3 device pixels per CSS pixel, and WebDriver runs no script
// before the page's own, which the stepped start needs.
const cannot = (ENGINE === 'webkit' && 'WebKitGTK cannot show the goldens\' screen or start stepped') ||
  checkedInChromium('the shared renderer\'s scenes');

test('the four scenes match the desktop goldens', { timeout: TEST_TIMEOUT_MS, skip: cannot }, async () => {
  const commands = readScript();
  const screen = screenOf(commands);
  const viewport = { width: screen.width / SCALE, height: screen.height / SCALE };
  const phone = await openPhone(browser, { viewport });
  // Held and stepped from the game's first frame, so that the boot scene's timing is the runner's.
  await phone.page.addInitScript(() => { window.Module = { hexfillStartStepped: 1 / 60 }; });
  await phone.page.goto(server.url);
  await phone.game.stepFrames(1 / 60);
  const shots = await play(commands, phone, screen);
  assert.deepEqual(shots.map((s) => s.scene).sort(), ['done', 'level', 'menu', 'play']);
  const found = shots.map(({ scene, file }) => differences(scene, file)).filter(Boolean);
  assert.deepEqual(found, [], found.join('\n'));
  await phone.context.close();
});
