# Shared by the README's two commands: installs what is missing from Debian's
# archive and builds in Release. Sourced, not run.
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
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

HEXFILL_BUILD_PACKAGES=(cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-image-dev
    libsdl2-ttf-dev libfontconfig-dev libpng-dev fonts-noto-cjk)

hexfill_build() {
    cmake -S "$HEXFILL_ROOT" -B "$HEXFILL_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
    cmake --build "$HEXFILL_BUILD" -j "$JOBS"
}
