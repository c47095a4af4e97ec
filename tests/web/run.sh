#!/usr/bin/env bash
# The browser build's tests, run by tools/run-tests.sh after the native build
# (whose hexfill-levels and hexfill-image they use): installs Debian's
# emscripten and chromium (and node and npm where the machine has none; the
# machine's own Node.js 20 is kept), builds the site into build/web/, installs
# playwright-core from the lockfile (npm ci; no browser download) and runs the
# site-finishing tests and the browser tests (node's test runner) in headless
# chromium. HEXFILL_WEB_TEST_JOBS: test files at once (default: a quarter of the cores).
# shellcheck source=../../tools/setup/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/setup/common.sh"
hexfill_install emscripten chromium python3
command -v node >/dev/null || hexfill_install nodejs
command -v npm >/dev/null || hexfill_install npm
"$HEXFILL_ROOT/tools/web/build.sh"
(cd "$HEXFILL_ROOT" && npm ci --no-audit --no-fund --loglevel=error)

echo "== site finishing"
(cd "$HEXFILL_ROOT" && python3 -m unittest discover -s tests/web -p '*_test.py')

echo "== browser tests"
jobs="${HEXFILL_WEB_TEST_JOBS:-$(((JOBS + 3) / 4))}"
(cd "$HEXFILL_ROOT" && HEXFILL_BUILD="$HEXFILL_BUILD" node --test --test-concurrency="$jobs" tests/web/*.test.mjs)
