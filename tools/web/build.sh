#!/usr/bin/env bash
# Builds the browser version of the game into build/web/, ready to be served
# (tools/web/serve.py): configures build/web-cmake/ with Debian's emscripten
# and compiles; puts the program, the images (fetched by the page as scenes
# need them) and first-load.json (what the first screens load) into
# build/web/; then tools/web/finish.py adds the page shell of web/, the icons
# (painted by the native art generator, built here in build/release when no
# build has one) and the service worker, which caches every file there.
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
if [ -z "${HEXFILL_ART:-}" ] && ! compgen -G "$root/build/*/tools/art/hexfill-art" >/dev/null; then
    cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$root/build/release" --target hexfill-art
fi
python3 "$root/tools/web/finish.py" "$site"
echo "built $site"
