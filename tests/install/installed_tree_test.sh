#!/usr/bin/env bash
# Installs the build into a fresh prefix and uses the installed editor from a folder that has
# nothing to do with it: the launcher, metainfo and man page are valid, the launcher's MIME
# types are the system's, a new icon is made and saved,
# the installed .ico is opened, edited and saved through the launcher's Exec line from /,
# and nothing is written to the start folder or left in the private temporary folder.
# Arguments: BUILD_DIR DRIVER_LIBRARY
set -euo pipefail
build="$1"
driver="$2"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
start="$work/start"
runtime="$work/runtime"
home="$work/home"
out="$work/out"
mkdir -p "$start" "$home" "$out"
mkdir -m 0700 "$runtime"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/KelvoEdit libexec/kelvo-editor/kelvo-editor-gui libexec/kelvo-editor/kelvo-command-line.so \
         share/kelvo-editor/defpal.dat \
         share/kelvo-editor/fileform.dat share/kelvo-editor/kelvo-editor.ico \
         share/applications/org.kelvo_editor.kelvoedit.desktop \
         share/metainfo/org.kelvo_editor.kelvoedit.metainfo.xml share/man/man1/KelvoEdit.1.gz \
         share/doc/kelvo-editor/copyright share/doc/kelvo-editor/changelog.gz \
         share/icons/hicolor/{16x16,32x32,48x48,256x256}/apps/kelvo-editor.png; do
    [ -f "$prefix/$f" ] || fail "not installed: $f"
done
for size in 16 32 48 256; do
    png="$prefix/share/icons/hicolor/${size}x${size}/apps/kelvo-editor.png"
    [ "$(identify -format '%m %wx%h' "$png")" = "PNG ${size}x${size}" ] || fail "icon $png"
done

# An option is read by the command line's library, found beside the installed editor's program.
version="$(cd / && env -i PATH=/usr/bin:/bin ASAN_OPTIONS="${ASAN_OPTIONS:-}" \
    UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" "$prefix/bin/KelvoEdit" --version)" ||
    fail "KelvoEdit --version"
[[ "$version" == "Kelvo Editor "* ]] || fail "KelvoEdit --version: $version"

desktop="$prefix/share/applications/org.kelvo_editor.kelvoedit.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --pedantic --no-net --explain \
    "$prefix/share/metainfo/org.kelvo_editor.kelvoedit.metainfo.xml" || fail "appstreamcli validate"
man --warnings -l "$prefix/share/man/man1/KelvoEdit.1.gz" >/dev/null 2>"$work/man.log" &&
    [ ! -s "$work/man.log" ] || fail "man page: $(cat "$work/man.log")"

# The MIME types of icons and cursors are the system's: the launcher lists them, and the
# package defines none of its own.
[ ! -d "$prefix/share/mime" ] || fail "a MIME database of our own: $(ls -R "$prefix/share/mime")"
mime_types="$(sed -n 's/^MimeType=//p' "$desktop" | tr ';' ' ')"
[ -n "$mime_types" ] || fail "the launcher lists no MIME type"
for type in $mime_types; do
    grep -q "<mime-type type=\"$type\">" /usr/share/mime/packages/freedesktop.org.xml ||
        fail "not a MIME type of the system: $type"
done

run_editor() {
    env -i PATH="$prefix/bin:/usr/bin:/bin" HOME="$home" XDG_RUNTIME_DIR="$runtime" \
        XDG_DATA_DIRS="$work/system" XDG_CONFIG_DIRS="$work/system" \
        QT_QPA_PLATFORM=offscreen LD_PRELOAD="$driver" \
        ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0" \
        UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" KELVO_DRIVE_SAVE_AS="$out/made.ico" "$@"
}

# A new icon, made and saved with the editor started in an unrelated folder.
(cd "$start" && run_editor "$prefix/bin/KelvoEdit") || fail "making a new icon"
[ "$(identify -format '%m %wx%h' "$out/made.ico")" = "ICO 48x48" ] || fail "the new icon"

# The installed icon opened through the launcher's command, from /.
cp "$prefix/share/kelvo-editor/kelvo-editor.ico" "$out/app.ico"
exec_line="$(sed -n 's/^Exec=//p' "$desktop")"
[ "${exec_line% %F}" != "$exec_line" ] || fail "Exec takes no files: $exec_line"
(cd / && run_editor ${exec_line% %F} "$out/app.ico") || fail "editing the installed icon"
! cmp -s "$out/app.ico" "$prefix/share/kelvo-editor/kelvo-editor.ico" || fail "icon not edited"
[ "$(identify -format '%m %wx%h' "$out/app.ico")" = "ICO 32x32" ] || fail "the edited icon"

[ -z "$(ls -A "$start")" ] || fail "written to the start folder: $(ls -A "$start")"
# The settings (the files last opened) and Qt's file dialog history live in .config; nothing
# else may appear.
[ -z "$(cd "$home" && find . -type f ! -path ./.config/QtProject.conf \
        ! -path ./.config/kelvo-editor/kelvo-editor.conf)" ] ||
    fail "written to the home folder: $(cd "$home" && find . -type f)"
[ "$(stat -c %a "$runtime/kelvo-editor")" = 700 ] || fail "temporary folder not private"
[ -z "$(ls -A "$runtime/kelvo-editor")" ] ||
    fail "left in the temporary folder: $(ls -A "$runtime/kelvo-editor")"
[ "$(ls "$out")" = "$(printf 'app.ico\nmade.ico')" ] || fail "other files saved: $(ls "$out")"
echo "installed tree: ok"
