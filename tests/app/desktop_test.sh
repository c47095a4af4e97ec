#!/usr/bin/env bash
# The real program in a virtual X display, played with the mouse: from the
# menu to the first level with clicks, a piece dragged onto the board (the
# window's own screenshots, F12, show the board and the piece moved), the
# window sent to the background and back mid-level, the level won, the window
# closed; then the store must hold the win, with a play time that did not
# count the time away. HEXFILL_E2E_KEEP=1 keeps the data folder and its screenshots.
#   desktop_test.sh HEXFILL HEXFILL_IMAGE      (exit 77: skipped, no Xvfb or xdotool)
set -euo pipefail
hexfill="$1" image="$2"
for tool in xvfb-run xdotool xauth; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
if [ -z "${HEXFILL_E2E_DISPLAY:-}" ]; then
    HEXFILL_E2E_DISPLAY=xvfb exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" "$@"
fi

work="$(mktemp -d)"
pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    if [ -n "${HEXFILL_E2E_KEEP:-}" ]; then echo "kept $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT
log="$work/game.log"

fail() {
    echo "FAIL: $*"
    echo "--- game log"
    cat "$log"
    exit 1
}

# Waits up to 10 s for the game log to have `count` lines matching `pattern`.
await_line() {
    local pattern="$1" count="${2:-1}"
    for _ in $(seq 100); do
        [ "$(grep -c -- "$pattern" "$log" || true)" -ge "$count" ] && return 0
        sleep 0.1
    done
    fail "no \"$pattern\" in the log"
}

"$hexfill" --data "$work/data" >"$log" 2>&1 &
pid=$!
await_line "sdl: first frame presented"
# The virtual display has no GPU: the window is drawn without loading GL,
# whose software rasteriser alone would more than double the game's memory.
if [ "$HEXFILL_E2E_DISPLAY" = xvfb ] && [ -z "${SDL_RENDER_DRIVER:-}" ] &&
    grep -qE "/(libGLX|libGL|libEGL)[^/]*\.so|/dri/" "/proc/$pid/maps"; then
    fail "GL was loaded for a display without a GPU"
fi
read -r width height < <(sed -n 's/^sdl: window \([0-9]*\)x\([0-9]*\) px.*/\1 \2/p' "$log")
window="$(xdotool search --sync --pid "$pid" | head -1)"

# Where the headless runner, on a screen of the window's size, puts a UI element
# (pixels from the bottom left).
ui_position() {
    printf 'screen %s %s\nseed 7\nwait 2.4\n%s\ndump %s\n' "$width" "$height" "$2" "$1" |
        "$hexfill" --headless --script - --data "$work/probe" |
        sed -n 's/^dump: .*"position":\[\([-0-9.e]*\),\([-0-9.e]*\),.*/\1 \2/p' | head -1
}
# A point of the 1080 x 2340 reference screen in the window (top-left origin):
# the board is drawn by a camera that scales with the height, about the centre.
window_point() {
    awk -v x="$1" -v y="$2" -v w="$width" -v h="$height" -v ref="${3:-world}" 'BEGIN {
        s = h / 2340; px = (ref == "ui") ? x : w / 2 + (x - 540) * s; py = (ref == "ui") ? y : y * s
        printf "%d %d\n", px, h - py }'
}
click() {
    read -r x y < <(window_point "$1" "$2" ui)
    xdotool mousemove --window "$window" "$x" "$y" click 1
}
drag() {
    read -r x0 y0 < <(window_point "$1" "$2")
    read -r x1 y1 < <(window_point "$3" "$4")
    xdotool mousemove --window "$window" "$x0" "$y0" mousedown 1
    for i in $(seq 1 12); do
        xdotool mousemove --window "$window" $((x0 + (x1 - x0) * i / 12)) $((y0 + (y1 - y0) * i / 12))
        sleep 0.03
    done
    sleep 0.1
    xdotool mouseup 1
}
shots=0
shot=""
screenshot() {  # sets $shot to the file of a new screenshot of the window
    shots=$((shots + 1))
    xdotool key --window "$window" F12
    await_line "sdl: screenshot " "$shots"
    shot="$(grep "sdl: screenshot " "$log" | sed -n "${shots}s/^sdl: screenshot //p")"
}
# The mean colour of the `size` x `size` window pixels about a reference point, in a screenshot.
colour_at() {
    read -r x y < <(window_point "$2" "$3")
    "$image" mean "$1" $((x - $4 / 2)) $((y - $4 / 2)) "$4" "$4"
}
distance() {  # the largest difference of two colours in one channel
    awk -v a="$1" -v b="$2" 'BEGIN { split(a, p); split(b, q); d = 0
        for (i = 1; i <= 3; i++) { e = p[i] - q[i]; if (e < 0) e = -e; if (e > d) d = e }
        print d }'
}
apart() { [ "$(distance "$1" "$2")" -gt "$3" ]; }

read -r play_x play_y < <(ui_position MenuPanel/Canvas/PbPlay0 "")
read -r cell_x cell_y < <(ui_position GuiPanel/CellPanel/Canvas/Cell0 \
    "tap @MenuPanel/Canvas/PbPlay0
tap $((width / 2)) $((height / 2))
wait 1")
[ -n "$play_x" ] && [ -n "$cell_x" ] || fail "the runner placed no menu button or level cell"

sleep 2.4  # the boot countdown and the menu's entrance
click "$play_x" "$play_y"
sleep 0.5
click "$((width / 2))" "$((height / 2))"  # closes the interstitial
sleep 1
click "$cell_x" "$cell_y"
level_start=$(date +%s.%N)
sleep 2.5  # the level's start effect
screenshot
before="$shot"

# The first piece, from its tray place to its place on the board.
drag 529.6 842.4 241 1430
sleep 0.5
screenshot
after="$shot"
tray_before="$(colour_at "$before" 529.6 842.4 50)" tray_after="$(colour_at "$after" 529.6 842.4 50)"
board_before="$(colour_at "$before" 241 1430 80)" board_after="$(colour_at "$after" 241 1430 80)"
backdrop="$(colour_at "$before" 540 400 50)"
apart "$board_before" "$backdrop" 8 || fail "no board where the piece goes ($board_before)"
apart "$tray_before" "$tray_after" 40 || fail "the piece did not leave the tray ($tray_after)"
apart "$board_before" "$board_after" 30 || fail "the piece did not reach the board ($board_after)"
[ "$(distance "$board_after" "$tray_before")" -lt "$(distance "$board_before" "$tray_before")" ] ||
    fail "what reached the board ($board_after) is not the piece ($tray_before)"

# Three seconds in the background do not count as play time.
xdotool windowunmap --sync "$window"
await_line "sdl: in the background"
sleep 3
xdotool windowmap --sync "$window"
await_line "sdl: back in the foreground"
sleep 0.5

drag 238.4 842.4 787 1430
sleep 0.5
drag 675.2 967.2 544.33 1464.67
sleep 0.3
level_end=$(date +%s.%N)
sleep 3  # the completion effect and panel
screenshot

kill -TERM "$pid"  # as the desktop closes a window
wait "$pid" || fail "the game exited with $?"
pid=""
grep -q "^desktop: .* frames" "$log" || fail "the frame loop did not end cleanly"
grep -E "^(sdl|desktop): (window|first|desktop|.*frames)" "$log"

store="$(printf 'pref RunMaxLevel_0\npref RecordTime_0_0\n' |
    "$hexfill" --headless --script - --data "$work/data")"
echo "$store"
grep -q "^pref: RunMaxLevel_0 1$" <<<"$store" || fail "the store does not hold the win"
played="$(sed -n 's/^pref: RecordTime_0_0 //p' <<<"$store")"
awk -v t="$played" -v s="$level_start" -v e="$level_end" 'BEGIN { exit !(t > 0 && t < e - s - 2.5) }' ||
    fail "the play time $played s counts the time away (level took $(awk -v s="$level_start" -v e="$level_end" 'BEGIN{print e-s}') s)"
echo "desktop end-to-end: passed"
