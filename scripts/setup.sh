#!/usr/bin/env bash
# Installs what the build and the tests need, then configures and builds into build/.
# Sourced by run-editor.sh and test.sh.
set -euo pipefail

KELVO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
KELVO_BUILD="${KELVO_BUILD:-$KELVO_ROOT/build}"
# KELVO_JOBS caps parallel compiles and tests (each test-suite compile takes about 450 MB).

kelvo_packages=(cmake g++ make clang-14 libclang-rt-14-dev qt6-base-dev qt6-svg-dev
                qt6-image-formats-plugins libgl1-mesa-dev libpng-dev librsvg2-bin
                gir1.2-gdkpixbuf-2.0
                libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth icoutils imagemagick
                fonts-dejavu-core python3-pil desktop-file-utils shared-mime-info dpkg-dev
                pkg-config libxcursor-dev libxfixes-dev x11-xserver-utils lintian appstream
                clang-tidy-14 clang-format-14 libxtst-dev libxdamage-dev adwaita-qt6
                qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)

kelvo_missing_packages() {
    local missing=()
    for p in "${kelvo_packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$p")
    done
    echo "${missing[@]:-}"
}

kelvo_install() {
    local missing
    missing="$(kelvo_missing_packages)"
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Kelvo Editor needs these Debian packages: $missing" >&2
        echo "Install them with: sudo apt-get install $missing" >&2
        exit 1
    fi
    echo "Installing: $missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    # shellcheck disable=SC2086
    apt-get install -y -qq --no-install-recommends $missing
}

kelvo_build() {
    # Both commands share build/ with the same flags, so switching between them rebuilds nothing.
    local werror="${KELVO_WERROR:-ON}"
    # shellcheck disable=SC2086
    cmake -S "$KELVO_ROOT" -B "$KELVO_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DKELVO_WERROR="$werror" ${KELVO_CMAKE_ARGS:-} >/dev/null
    cmake --build "$KELVO_BUILD" --parallel "${KELVO_JOBS:-$(nproc)}"
}

kelvo_install
kelvo_build
