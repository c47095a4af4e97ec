#!/usr/bin/env bash
# Golden images of the README's four scenes (tools/screenshots.script), drawn
# by the runner's screenshot command, shrunk to a third and compared with
# tests/golden/ by hexfill-image's block tolerance. The goldens are drawn with
# Noto Sans CJK (fonts-noto-cjk); without it the test is skipped (exit 77).
# HEXFILL_UPDATE_GOLDEN=1 writes the goldens instead of comparing.
#   golden_test.sh HEXFILL HEXFILL_IMAGE SOURCE_ROOT
set -euo pipefail
hexfill="$1" image="$2" root="$3"
if [ -z "$(fc-list "Noto Sans CJK SC" family 2>/dev/null)" ]; then
    echo "skipped: the goldens are drawn with Noto Sans CJK SC, which is not installed"
    exit 77
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
if ! (cd "$work" && "$hexfill" --headless --script "$root/tools/screenshots.script" \
    --data "$work/data" >run.log 2>&1); then
    cat "$work/run.log"
    exit 1
fi
status=0
for scene in menu play done level; do
    "$image" shrink "$work/$scene.png" "$work/$scene-small.png" 3
    if [ -n "${HEXFILL_UPDATE_GOLDEN:-}" ]; then
        cp "$work/$scene-small.png" "$root/tests/golden/$scene.png"
    elif ! "$image" compare "$root/tests/golden/$scene.png" "$work/$scene-small.png"; then
        cp "$work/$scene-small.png" "golden-actual-$scene.png"
        echo "golden: $scene differs; what was drawn is $PWD/golden-actual-$scene.png"
        status=1
    fi
done
exit $status
