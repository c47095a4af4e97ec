#!/usr/bin/env bash
# Makes the README's four screenshots into docs/: the main menu, a level in
# play with a piece being dragged, the completion panel and level selection.
# They are drawn without a display by the runner's screenshot command
# (tools/screenshots.script) at 1080 x 2340, and halved.
# shellcheck source=setup/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/setup/common.sh"
hexfill_install "${HEXFILL_BUILD_PACKAGES[@]}"
hexfill_build -DHEXFILL_TESTS=OFF
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
(cd "$work" && "$HEXFILL_BUILD/src/app/hexfill" --headless --data "$work/data" \
    --script "$HEXFILL_ROOT/tools/screenshots.script" >/dev/null)
mkdir -p "$HEXFILL_ROOT/docs"
for scene in menu play "done" level; do
    "$HEXFILL_BUILD/tools/image/hexfill-image" shrink "$work/$scene.png" \
        "$HEXFILL_ROOT/docs/screenshot-$scene.png" 2
    echo "docs/screenshot-$scene.png"
done
