#!/usr/bin/env bash
# Packs the build with CPack as scripts/build-deb.sh does and checks the package: what it
# installs where, the shared libraries' packages among its dependencies, and lintian.
# Arguments: BUILD_DIR
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >/dev/null
deb="$(ls "$work"/kelvo-editor_*.deb)"
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' | sort >"$work/listing"
for f in /usr/bin/KelvoEdit /usr/libexec/kelvo-editor/kelvo-editor-gui \
         /usr/libexec/kelvo-editor/kelvo-command-line.so \
         /usr/share/kelvo-editor/defpal.dat /usr/share/kelvo-editor/fileform.dat \
         /usr/share/kelvo-editor/kelvo-editor.ico /usr/share/applications/org.kelvo_editor.kelvoedit.desktop \
         /usr/share/metainfo/org.kelvo_editor.kelvoedit.metainfo.xml /usr/share/man/man1/KelvoEdit.1.gz \
         /usr/share/doc/kelvo-editor/copyright /usr/share/doc/kelvo-editor/changelog.gz \
         /usr/share/icons/hicolor/{16x16,32x32,48x48,256x256}/apps/kelvo-editor.png; do
    grep -qx "$f" "$work/listing" || fail "not in the package: $f"
done
! grep -v '^/usr/' "$work/listing" | grep -q . || fail "files outside /usr"

[ "$(dpkg-deb -f "$deb" Package)" = kelvo-editor ] || fail "package name"
depends="$(dpkg-deb -f "$deb" Depends)"
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6; do
    grep -q "$lib" <<<"$depends" || fail "no dependency on $lib: $depends"
done
# Debian's checker finds no error and no warning; its notes are informational. The hardening
# flags are build-deb.sh's, not this build's, so their notes are not looked at here.
lintian --pedantic -I --fail-on error,warning "$deb" >"$work/lintian" 2>&1 ||
    fail "lintian: $(cat "$work/lintian")"
echo "package: ok ($deb)"
