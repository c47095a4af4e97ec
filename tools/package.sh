#!/usr/bin/env bash
# Builds the Debian package build/package/hexfill_VERSION_ARCH.deb with CPack.
# Laid out as Debian Policy places a game: the program in /usr/games, its man
# page in section 6, the assets in /usr/share/hexfill; built with the
# distribution's hardening flags; its Depends computed by dpkg-shlibdeps.
# shellcheck source=setup/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/setup/common.sh"
hexfill_install "${HEXFILL_BUILD_PACKAGES[@]}" libcairo2-dev dpkg-dev file
build="$HEXFILL_ROOT/build/package"
cd "$HEXFILL_ROOT" || exit  # dpkg-buildflags maps this folder out of the program's file names
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S "$HEXFILL_ROOT" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHEXFILL_TESTS=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
# hexfill-icons exists only where hexfill-art is built: the package needs its icon.
cmake --build "$build" -j "$JOBS" --target hexfill hexfill-man hexfill-icons
rm -f "$build"/hexfill_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/hexfill_*.deb
