#!/usr/bin/env bash
# Two editors started in one folder that holds the data files (as build/run does), each
# opening a file of the same name from another folder, keep their own temporary bitmaps; the
# bitmaps of an editor killed on the spot are reclaimed by the next one; and the folder holds
# nothing of theirs once they have saved and closed.
# Arguments: EXECUTABLE RUN_DIR DRIVER_LIBRARY
set -euo pipefail
exe="$1"
run="$2"
driver="$3"

work="$(mktemp -d)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
folder="$work/start"
mkdir -p "$folder" "$work"/{one,two,three,home,system} "$work/runtime"
cp "$run/defpal.dat" "$run/fileform.dat" "$folder"
for d in one two three; do cp "$run/../desktop/icons/kelvo-editor.ico" "$work/$d/a.ico"; done

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Starts an editor on $work/$1/a.ico that holds still, once the file is open, until told.
start_editor() {
    # A home and XDG folders of its own, so that the editors' settings (the recent files) stay
    # in the test and no installed data files are found.
    (cd "$folder" && exec env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" \
        HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/data" \
        XDG_CACHE_HOME="$work/home/.cache" XDG_DATA_DIRS="$work/system" XDG_CONFIG_DIRS="$work/system" \
        LD_PRELOAD="$driver" ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0" \
        KELVO_DRIVE_HOLD="$work/$1.go" "$exe" "$work/$1/a.ico") &
    pids+=("$!")
    for _ in $(seq 600); do
        [ -e "$work/$1.go.ready" ] && return 0
        kill -0 "$!" 2>/dev/null || fail "editor $1 ended early"
        sleep 0.05
    done
    fail "editor $1 never opened its file"
}

body="$folder/temp bodya.ico.bmp"
body2="$folder/temp bodya.ico (2).bmp"

start_editor one
first_pid="${pids[0]}"
[ -f "$body" ] || fail "the first editor has no bitmap"
sum="$(md5sum <"$body")"
start_editor two
[ -f "$body2" ] || fail "the second editor did not take the next name: $(ls "$folder")"
[ "$(md5sum <"$body")" = "$sum" ] || fail "the second editor wrote the first one's bitmap"

# A crash: the next editor reclaims the first one's names and removes its lock.
kill -9 "$first_pid"
wait "$first_pid" 2>/dev/null || true
start_editor three
[ "$(ls -A "$folder" | grep -c '\.lock$')" = 2 ] || fail "the crashed editor's lock stays"
[ -f "$body" ] && [ -f "$body2" ] || fail "the third editor's names: $(ls "$folder")"

touch "$work/two.go" "$work/three.go"
for pid in "${pids[@]:1}"; do wait "$pid" || fail "an editor failed to save and close"; done
pids=()
for d in two three; do cmp -s "$work/$d/a.ico" "$work/one/a.ico" && fail "$d/a.ico not saved"; done
[ "$(ls -A "$folder")" = "$(printf 'defpal.dat\nfileform.dat')" ] ||
    fail "left in the folder: $(ls -A "$folder")"
echo "two editors: ok"
