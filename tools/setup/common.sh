# Shared by the README's two commands: installs what is missing from Debian's
# archive and builds in Release. Sourced, not run.
# shellcheck shell=bash
set -euo pipefail

HEXFILL_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
HEXFILL_BUILD="${HEXFILL_BUILD:-$HEXFILL_ROOT/build/release}"
JOBS="${JOBS:-$(nproc 2>/dev/null || echo 2)}"

hexfill_install() {
    local missing=()
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "hexfill: installing ${missing[*]}"
    hexfill_apt_get update -qq
    hexfill_apt_get install -y -qq --no-install-recommends "${missing[@]}"
}

# apt-get as root, waiting up to HEXFILL_LOCK_WAIT seconds (default 900) while another install
# holds the package manager (a fresh machine often runs one at boot): apt waits for dpkg's
# lock itself; the package lists' lock, which it does not wait for, is retried.
hexfill_apt_get() {
    local sudo="" wait="${HEXFILL_LOCK_WAIT:-900}" start=$SECONDS errors
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    errors="$(mktemp)"
    until DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout="$wait" "$@" 2>"$errors"; do
        cat "$errors" >&2
        if ! grep -q "Could not get lock" "$errors" || [ $((SECONDS - start)) -ge "$wait" ]; then
            rm -f "$errors"
            return 1
        fi
        echo "hexfill: another install holds the package manager; waiting"
        sleep 5
    done
    cat "$errors" >&2
    rm -f "$errors"
}

# shellcheck disable=SC2034  # read by the scripts that source this file
HEXFILL_BUILD_PACKAGES=(cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-image-dev
    libsdl2-ttf-dev libfontconfig-dev libpng-dev fonts-noto-cjk)

hexfill_build() {
    cmake -S "$HEXFILL_ROOT" -B "$HEXFILL_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
    cmake --build "$HEXFILL_BUILD" -j "$JOBS"
}
