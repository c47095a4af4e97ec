#!/usr/bin/env bash
# Runs a command with what Debian's emscripten needs from node on these
# machines: acorn from Debian's node modules (NODE_PATH), and node 20's
# experimental fetch off, under which emscripten's node-run output mistakes a
# file path for a URL.
#   tools/web/emcc-env.sh emcmake cmake -S . -B build/web-cmake
set -euo pipefail
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
export NODE_OPTIONS="--no-experimental-fetch${NODE_OPTIONS:+ $NODE_OPTIONS}"
exec "$@"
