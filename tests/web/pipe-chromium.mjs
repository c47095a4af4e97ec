// Chromium driven over its DevTools pipe with no Playwright attached. Playwright
// emulates focus on every page it drives, which keeps the page visible whatever
// happens to its tab; a page of this browser really goes hidden when another tab
// is opened over it in its window, as on a phone switching apps.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { CHROMIUM, CHROMIUM_ARGS, PHONE } from './harness.mjs';

class Pipe {
  constructor(child) {
    this.nextId = 1;
    this.pending = new Map();
    this.buffered = '';
    child.stdio[4].on('data', (chunk) => this.receive(chunk.toString('utf8')));
    this.out = child.stdio[3];
  }

  receive(text) {
    const messages = (this.buffered + text).split('\0');
    this.buffered = messages.pop();
    for (const message of messages) {
      const { id, result, error } = JSON.parse(message);
      const waiting = this.pending.get(id);
      if (!waiting) continue;
      this.pending.delete(id);
      if (error) waiting.reject(new Error(`${waiting.method}: ${error.message}`));
      else waiting.resolve(result);
    }
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    this.out.write(JSON.stringify({ id, method, params, sessionId }) + '\0');
    return new Promise((resolve, reject) => this.pending.set(id, { method, resolve, reject }));
  }
}

export class PipeBrowser {
  // A browser on a new profile, or on `profile`, a folder that outlives it (see kill()).
  static async launch({ profile = undefined } = {}) {
    const own = !profile;
    if (own) profile = mkdtempSync(join(tmpdir(), 'hexfill-chromium-'));
    const child = spawn(CHROMIUM, ['--headless', ...CHROMIUM_ARGS, '--no-sandbox', '--no-first-run',
      '--remote-debugging-pipe', `--user-data-dir=${profile}`, 'about:blank'],
    { stdio: ['ignore', 'ignore', 'ignore', 'pipe', 'pipe'], detached: !own });
    const browser = new PipeBrowser(child, own ? profile : null);
    await browser.pipe.send('Browser.getVersion');
    return browser;
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.pipe = new Pipe(child);
  }

  // A new tab at the phone's size with touch, in the browser's one window.
  async openTab(url) {
    const { targetId } = await this.pipe.send('Target.createTarget', { url: 'about:blank', newWindow: false });
    const { sessionId } = await this.pipe.send('Target.attachToTarget', { targetId, flatten: true });
    const send = (method, params) => this.pipe.send(method, params, sessionId);
    const { width, height } = PHONE.viewport;
    await send('Emulation.setDeviceMetricsOverride',
      { width, height, deviceScaleFactor: PHONE.deviceScaleFactor, mobile: true });
    await send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    await send('Page.navigate', { url });
    return { targetId, send, evaluate: (fn, arg) => evaluate(send, fn, arg) };
  }

  closeTab(targetId) {
    return this.pipe.send('Target.closeTarget', { targetId });
  }

  activateTab(targetId) {
    return this.pipe.send('Target.activateTarget', { targetId });
  }

  async close() {
    const exited = new Promise((resolve) => this.child.once('exit', resolve));
    this.pipe.send('Browser.close').catch(() => {});
    await exited;
    if (this.profile) rmSync(this.profile, { recursive: true, force: true });
  }

  // Ends the browser as a phone's system ends one in the background: every process
  // of it at once, nothing written on the way out. Only for a browser launched on a
  // given profile (in a process group of its own); the profile stays.
  async kill() {
    const exited = new Promise((resolve) => this.child.once('exit', resolve));
    process.kill(-this.child.pid, 'SIGKILL');
    await exited;
  }
}

async function evaluate(send, fn, arg) {
  const expression = `(${fn})(${arg === undefined ? '' : JSON.stringify(arg)})`;
  const { result, exceptionDetails } =
    await send('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true });
  if (exceptionDetails) throw new Error(exceptionDetails.exception?.description ?? exceptionDetails.text);
  return result.value;
}
