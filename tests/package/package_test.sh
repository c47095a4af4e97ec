#!/usr/bin/env bash
# The Debian package as a player gets it: unpacked into a fresh root outside
# the source and build trees, its program run from a folder of its own finds
# the installed assets and plays the installed demo to the win; with no display
# it says how to play headless, and that command runs; without its assets it
# names in one line every place it looked. The desktop entry, the icons and the
# man page pass their validators; no file names a folder of the build machine.
#   package_test.sh DEB SOURCE_ROOT
set -euo pipefail
deb="$1" src="$(cd "$2" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
case "$work/" in "$src"/*) echo "FAIL: the fresh root $work is inside the source tree"; exit 1 ;; esac
root="$work/root" play="$work/elsewhere"
mkdir -p "$root" "$play"
dpkg -x "$deb" "$root"
status=0
fail() {
    echo "FAIL: $*"
    status=1
}
# Runs the installed program from a folder that is neither tree, with nothing pointing at assets.
installed() { (cd "$play" && env -u HEXFILL_ASSETS -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/home" "$@"); }

program="$root/usr/games/hexfill" assets="$root/usr/share/hexfill"
version="$(dpkg-deb -f "$deb" Version)"
depends="$(dpkg-deb -f "$deb" Depends)"
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes; Depends: $depends"
[[ "$(basename "$deb")" == "hexfill_${version}_$(dpkg --print-architecture).deb" ]] ||
    fail "package file name $(basename "$deb") is not hexfill_VERSION_ARCH.deb"
[[ "$depends" == *libsdl2-2.0-0* && "$depends" == *libc6* ]] ||
    fail "Depends does not list the libraries the program links: $depends"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package's section is not games"
[ "$(installed "$program" --version)" = "hexfill $version" ] ||
    fail "hexfill --version does not print the package's version $version"

diff -r -x demo.script "$src/assets" "$assets" >/dev/null || fail "installed assets differ from assets/"
cmp -s "$src/tools/demo.script" "$assets/demo.script" || fail "the installed demo script differs"
leaked="$(grep -rlF "$src" "$root" || true)"
[ -z "$leaked" ] || fail "files name the build machine's source folder $src: $leaked"

out="$(installed "$program" --headless --script "$assets/demo.script" 2>&1)" ||
    fail "the installed demo run failed: $(tail -3 <<<"$out")"
grep -q '"name":"TimeText"' <<<"$out" || fail "the installed demo never reached the completion panel"
grep -qx "pref: RecordAllCount 1" <<<"$out" || fail "the installed demo's win was not recorded"

said="$(installed "$program" 2>&1)" && fail "with no display the program exited 0"
[ "$(wc -l <<<"$said")" -eq 1 ] || fail "with no display it said more than one line: $said"
read -ra suggested <<<"${said#*play without one: }"
installed "${suggested[@]}" >/dev/null 2>&1 || fail "the command it suggests without a display fails: $said"

mv "$assets" "$work/moved"
said="$(installed "$program" --headless --script "$work/moved/demo.script" 2>&1)" &&
    fail "without its assets the program exited 0"
[[ "$(wc -l <<<"$said")" -eq 1 && "$said" == *"looked in $assets"*"$root/usr/games and every folder above"* ]] ||
    fail "without its assets it did not name every place it looked in one line: $said"
mv "$work/moved" "$assets"

entry="$root/usr/share/applications/hexfill.desktop"
desktop-file-validate "$entry" || fail "desktop-file-validate rejects the desktop entry"
exec_name="$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")" icon="$(sed -n 's/^Icon=//p' "$entry")"
[ -x "$root/usr/games/$exec_name" ] || fail "the desktop entry runs $exec_name, which is not installed"
for size in 16 22 24 32 48 64 128 256 512; do
    png="$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png"
    file -b "$png" 2>/dev/null | grep -q "^PNG image data, $size x $size," ||
        fail "no ${size}x${size} PNG icon $icon in the hicolor theme"
done
warnings="$(MANWIDTH=80 man --warnings -l "$root/usr/share/man/man6/hexfill.6.gz" 2>&1 >/dev/null)"
[ -z "$warnings" ] || fail "the man page has troff warnings: $warnings"

[ $status -eq 0 ] && echo "package: installed into a fresh root, plays, and is well formed"
exit $status
