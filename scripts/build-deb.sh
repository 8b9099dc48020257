#!/usr/bin/env bash
# Builds the Debian package kelvo-editor_VERSION_ARCH.deb with CPack, from a Release build of
# the editor alone in build-deb/, with the hardening flags of dpkg-buildflags, and prints its
# path. Install and remove it with
#   sudo apt-get install ./build-deb/kelvo-editor_*.deb
#   sudo apt-get remove kelvo-editor
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export KELVO_BUILD="${KELVO_BUILD:-$root/build-deb}"
# Warnings stay errors in the test build; GCC 12's -O3 gives false -Wrestrict reports on
# std::string, which must not stop a package build.
export KELVO_WERROR="${KELVO_WERROR:-OFF}"

# Debian's flags (fortify, stack protector, relro, bind-now), handed to CMake through a
# cache script, as they hold spaces; set on every run, so an older build-deb/ takes them too.
mkdir -p "$KELVO_BUILD"
flags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
cat >"$KELVO_BUILD/debian-flags.cmake" <<FLAGS
set(CMAKE_CXX_FLAGS "$(flags CPPFLAGS) $(flags CXXFLAGS)" CACHE STRING "" FORCE)
set(CMAKE_EXE_LINKER_FLAGS "$(flags LDFLAGS)" CACHE STRING "" FORCE)
set(CMAKE_SHARED_LINKER_FLAGS "$(flags LDFLAGS)" CACHE STRING "" FORCE)
set(CMAKE_MODULE_LINKER_FLAGS "$(flags LDFLAGS)" CACHE STRING "" FORCE)
FLAGS

export KELVO_CMAKE_ARGS="-C $KELVO_BUILD/debian-flags.cmake -DCMAKE_BUILD_TYPE=Release \
-DKELVO_BUILD_TESTS=OFF -DKELVO_BUILD_BENCH=OFF ${KELVO_CMAKE_ARGS:-}"
source "$root/scripts/setup.sh"
rm -f "$KELVO_BUILD"/kelvo-editor_*.deb
(cd "$KELVO_BUILD" && cpack -G DEB >/dev/null)
ls "$KELVO_BUILD"/kelvo-editor_*.deb
