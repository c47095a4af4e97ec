#!/usr/bin/env bash
# The browser build's tests, run by tools/run-tests.sh after the native build
# (whose hexfill-levels and hexfill-image they use): installs Debian's
# emscripten and chromium (and node and npm where the machine has none; the
# machine's own Node.js 20 is kept), builds the site into build/web/, installs
# playwright-core and puppeteer-core from the lockfile (npm ci; no browser
# download) and runs the site-finishing tests and the browser tests (node's test
# runner) in three engines: headless chromium, WebKit (webkit2gtk-driver) and
# Firefox (firefox-esr), the last two in a virtual display (Xvfb).
#   HEXFILL_WEB_ENGINES    the engines (default "chromium webkit firefox")
#   HEXFILL_WEB_TEST_JOBS  test files at once (default: a quarter of the cores, at least two:
#                          the tests wait on the game's clock as much as they draw)
#   HEXFILL_WEB_EVERY_TEST 1: WebKit and Firefox also run the tests of what is the same in
#                          every engine (the game's logic, the shared renderer), which by
#                          default only chromium runs, to keep the command's time on 2 cores
# shellcheck source=../../tools/setup/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/setup/common.sh"
hexfill_install emscripten chromium firefox-esr webkit2gtk-driver xvfb xauth python3
command -v node >/dev/null || hexfill_install nodejs
command -v npm >/dev/null || hexfill_install npm
"$HEXFILL_ROOT/tools/web/build.sh"
(cd "$HEXFILL_ROOT" && npm ci --no-audit --no-fund --loglevel=error)

echo "== site finishing"
(cd "$HEXFILL_ROOT" && python3 -m unittest discover -s tests/tools/web -p '*_test.py')

jobs="${HEXFILL_WEB_TEST_JOBS:-$(((JOBS + 3) / 4 > 2 ? (JOBS + 3) / 4 : 2))}"
for engine in ${HEXFILL_WEB_ENGINES:-chromium webkit firefox}; do
    echo "== browser tests: $engine"
    display=()  # Firefox's driver gives each browser a display of its own
    [ "$engine" = webkit ] && display=(xvfb-run -a -s "-screen 0 1600x1200x24 -nolisten tcp")
    start=$SECONDS
    (cd "$HEXFILL_ROOT" && HEXFILL_BUILD="$HEXFILL_BUILD" HEXFILL_WEB_ENGINE="$engine" \
        "${display[@]}" node --test --test-concurrency="$jobs" tests/web/*.test.mjs)
    echo "$engine: $((SECONDS - start)) s"
done
