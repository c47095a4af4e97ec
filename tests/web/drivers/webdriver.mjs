// A W3C WebDriver client (HTTP and JSON), just what the browser tests ask of a session.
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';

export function freePort() {
  return new Promise((resolve, reject) => {
    const probe = createServer().once('error', reject).listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// The driver program on a free port, ready once it answers /status.
export async function startDriver(program, args = []) {
  const port = await freePort();
  const child = spawn(program, [`--port=${port}`, ...args], { stdio: 'ignore' });
  const exited = new Promise((resolve) => child.once('exit', resolve));
  const url = `http://127.0.0.1:${port}`;
  for (const end = Date.now() + 20000; ;) {
    const ready = await fetch(`${url}/status`).then((r) => r.ok, () => false);
    if (ready) break;
    if (Date.now() > end) throw new Error(`${program} did not start`);
    await new Promise((r) => setTimeout(r, 100));
  }
  return { url, stop: async () => { child.kill(); await exited; } };
}

export class Session {
  static async create(driverUrl, capabilities) {
    const { sessionId } = await request(driverUrl, 'POST', '/session', { capabilities: { alwaysMatch: capabilities } });
    return new Session(`${driverUrl}/session/${sessionId}`);
  }

  constructor(base) {
    this.base = base;
  }

  call(method, path, body) {
    return request(this.base, method, path, body);
  }

  // `fn(arg)` run in the page; a promise it returns is awaited, a throw is rethrown here.
  // `after`, an expression evaluated in the page once fn is done, is handed to `onAfter`.
  async evaluate(fn, arg, { after = 'null', onAfter = () => {} } = {}) {
    const script = `const done = arguments[arguments.length - 1];
      Promise.resolve().then(() => (${fn})(${arg === undefined ? '' : JSON.stringify(arg)}))
        .then((value) => ({ value }), (error) => ({ error: String(error && error.stack || error) }))
        .then((result) => done({ ...result, after: ${after} }));`;
    const { value, error, after: seen } = await this.call('POST', '/execute/async', { script, args: [] });
    onAfter(seen);
    if (error) throw new Error(error);
    return value;
  }

  actions(actions) {
    return this.call('POST', '/actions', { actions });
  }

  delete() {
    return this.call('DELETE', '');
  }
}

async function request(base, method, path, body) {
  const response = await fetch(base + path, {
    method, headers: { 'content-type': 'application/json; charset=utf-8' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const { value } = await response.json();
  if (value && value.error) throw new Error(`WebDriver ${method} ${path}: ${value.error}: ${value.message}`);
  return value;
}
