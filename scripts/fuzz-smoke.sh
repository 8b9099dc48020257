#!/usr/bin/env bash
# Runs every fuzz target for a short bounded time (FUZZ_SECONDS, 20 by default) over its
# corpus, so a reader that breaks on something near the corpus fails the run.
set -euo pipefail
here="$(dirname "${BASH_SOURCE[0]}")"
seconds="${FUZZ_SECONDS:-20}"
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
for target in icon_open bmp_reader bitmap_import data_files clipboard_picture xcursor_reader \
    icon_family png_decoder; do
    echo "== fuzz $target for $seconds s"
    if ! bash "$here/fuzz.sh" "$target" "$seconds" >"$log" 2>&1; then
        tail -60 "$log" >&2
        echo "fuzz target $target failed" >&2
        exit 1
    fi
    grep -E "^stat::(number_of_executed_units|peak_rss_mb)|DONE" "$log" || true
done
