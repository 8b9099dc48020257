#!/usr/bin/env bash
# Builds Kelvo Editor and starts it; the arguments are files to open.
# It starts in build/run, which holds the two data files and receives the temporary bitmaps.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

# The editor starts in build/run, so relative names are made absolute from here, unchanged.
files=()
for f in "$@"; do
    case "$f" in
        /*) files+=("$f") ;;
        *) files+=("$PWD/$f") ;;
    esac
done

cd "$KELVO_BUILD/run"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: starting Kelvo Editor on a virtual X display (Xvfb)."
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$KELVO_BUILD/src/app/KelvoEdit" "${files[@]}"
fi
exec "$KELVO_BUILD/src/app/KelvoEdit" "${files[@]}"
