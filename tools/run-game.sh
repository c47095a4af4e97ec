#!/usr/bin/env bash
# Builds and runs the game: a window when a display is present, otherwise the
# headless runner on the demo script.
# shellcheck source=setup/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/setup/common.sh"
hexfill_install "${HEXFILL_BUILD_PACKAGES[@]}"
hexfill_build -DHEXFILL_TESTS=OFF
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$HEXFILL_BUILD/src/app/hexfill" "$@"
fi
echo "hexfill: no display found; playing the demo script headless"
exec "$HEXFILL_BUILD/src/app/hexfill" --headless --script "$HEXFILL_ROOT/tools/demo.script"
