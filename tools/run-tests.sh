#!/usr/bin/env bash
# Checks the sources' format and lints the scripts, then builds everything in Release and
# runs every test: unit and end-to-end tests (ctest), the same unit tests under the address and
# undefined-behaviour sanitizers, the level check, a benchmark smoke run, the fuzz targets, the
# Debian package, and the browser build played in chromium, WebKit and Firefox.
# shellcheck source=setup/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/setup/common.sh"
hexfill_install "${HEXFILL_BUILD_PACKAGES[@]}" libgtest-dev libgmock-dev libbenchmark-dev \
    clang-14 libclang-rt-14-dev clang-format-14 libcairo2-dev xvfb xdotool xauth \
    shellcheck pyflakes3
command -v node >/dev/null || hexfill_install nodejs
command -v npm >/dev/null || hexfill_install npm

# First, as they take seconds and a build takes minutes.
echo "== style"
(cd "$HEXFILL_ROOT" && git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'tools/*.cpp' \
    'tools/*.h' 'bench/*.cpp' 'bench/*.h' | xargs clang-format-14 --dry-run -Werror)

echo "== lint"
(cd "$HEXFILL_ROOT" && git ls-files '*.sh' .ci/run | xargs shellcheck)
(cd "$HEXFILL_ROOT" && git ls-files '*.py' | xargs pyflakes3)
(cd "$HEXFILL_ROOT" && npm ci --no-audit --no-fund --loglevel=error && npx --no-install eslint .)

hexfill_build -DHEXFILL_TESTS=ON -DHEXFILL_UNITY_TESTS=ON

echo "== tests"
ctest --test-dir "$HEXFILL_BUILD" -j "$JOBS" --output-on-failure --timeout 600

# The unit tests again, with the address and undefined-behaviour sanitizers on, without the
# desktop backend (whose tests run SDL and the display's libraries more than our code).
echo "== sanitizers"
SAN_BUILD="$HEXFILL_ROOT/build/sanitize"
# Unoptimised and without debug info, it builds in half the time (CONTRIBUTING.md builds it
# with -g to read a report's lines). gcc's maybe-uninitialized misfires inside libstdc++'s
# <regex> once the sanitizers instrument it.
SAN="-fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=all -Wno-maybe-uninitialized"
cmake -S "$HEXFILL_ROOT" -B "$SAN_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG= \
    -DHEXFILL_TESTS=ON -DHEXFILL_UNITY_TESTS=ON -DHEXFILL_SDL=OFF -DCMAKE_CXX_FLAGS="$SAN" >/dev/null
cmake --build "$SAN_BUILD" -j "$JOBS"
ctest --test-dir "$SAN_BUILD" -j "$JOBS" --output-on-failure --timeout 600

echo "== levels"
"$HEXFILL_BUILD/tools/levels/hexfill-levels" check

echo "== benchmarks (smoke run)"
"$HEXFILL_BUILD/bench/hexfill_bench" --benchmark_min_time=0.01 >/dev/null

echo "== fuzzing"
FUZZ_BUILD="$HEXFILL_ROOT/build/fuzz"
CC=clang-14 CXX=clang++-14 cmake -S "$HEXFILL_ROOT" -B "$FUZZ_BUILD" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHEXFILL_TESTS=OFF -DHEXFILL_SDL=OFF -DHEXFILL_ART=OFF \
    -DHEXFILL_FUZZ=ON -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" >/dev/null
FUZZERS=()
for source in "$HEXFILL_ROOT"/tests/fuzz/fuzz_*.cpp; do FUZZERS+=("$(basename "$source" .cpp)"); done
cmake --build "$FUZZ_BUILD" -j "$JOBS" --target "${FUZZERS[@]}"
for name in "${FUZZERS[@]}"; do
    fuzzer="$FUZZ_BUILD/tests/fuzz/$name"
    seeds="$HEXFILL_ROOT/tests/fuzz/seeds/${name#fuzz_}"
    corpus="$(mktemp -d)"
    echo "fuzzing $name"
    UBSAN_OPTIONS=halt_on_error=1 "$fuzzer" -max_total_time="${HEXFILL_FUZZ_SECONDS:-5}" -print_final_stats=0 \
        "$corpus" "$seeds" >"$corpus.log" 2>&1 || { cat "$corpus.log"; exit 1; }
    rm -rf "$corpus" "$corpus.log"
done
# ---- package: the Debian package built by tools/package.sh, unpacked into a fresh root and run ----
echo "== package"
hexfill_install desktop-file-utils man-db
"$HEXFILL_ROOT/tools/package.sh"
"$HEXFILL_ROOT/tests/package/package_test.sh" "$HEXFILL_ROOT"/build/package/hexfill_*.deb "$HEXFILL_ROOT"
# ---- end of package ----

# The browser build: its own set-up, site and tests (tests/web/run.sh).
echo "== browser build"
"$HEXFILL_ROOT/tests/web/run.sh"
echo "hexfill: all tests passed"
