#!/usr/bin/env bash
# Builds the browser version of the game into build/web/, ready to be served
# (tools/web/serve.py): configures build/web-cmake/ with Debian's emscripten
# and compiles; puts the program, the images (fetched by the page as scenes
# need them) and first-load.json (what the first screens load) into
# build/web/; then the page shell's web/finish.py adds the page, the icons and
# the service worker, which caches every file there.
#   tools/web/build.sh          (HEXFILL_JOBS: parallel compile jobs, default 8)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
env="$root/tools/web/emcc-env.sh"
cmake_dir="$root/build/web-cmake"
site="$root/build/web"

"$env" emcmake cmake -S "$root" -B "$cmake_dir" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel >/dev/null
"$env" cmake --build "$cmake_dir" -j "${HEXFILL_JOBS:-8}" --target hexfill

rm -rf "$site"
mkdir -p "$site"
cp "$cmake_dir/src/app/hexfill.js" "$cmake_dir/src/app/hexfill.wasm" \
    "$cmake_dir/web-stage/first-load.json" "$site/"
(cd "$root" && find assets -name '*.png' -exec cp --parents {} "$site/" \;)
python3 "$root/web/finish.py" "$site"
echo "built $site"
