#!/usr/bin/env bash
# Runs one fuzz target for SECONDS over its corpus: scripts/fuzz.sh TARGET SECONDS
# Targets: icon_open bmp_reader bitmap_import data_files clipboard_picture xcursor_reader
# icon_family png_decoder. FUZZ_TIMEOUT (10 s) is how long one input may take; raise it on
# a busy machine.
# New inputs go to build-fuzz/corpus/TARGET, crashes to build-fuzz/findings/TARGET; copy a
# crash into tests/fuzz/corpus/TARGET as a regression once it is fixed.
set -euo pipefail
if [ $# -ne 2 ]; then
    echo "usage: $0 TARGET SECONDS" >&2
    exit 2
fi
target="$1"
seconds="$2"
source "$(dirname "${BASH_SOURCE[0]}")/fuzz-build.sh" >/dev/null

# Inputs stay near the size of real files, so the large hostile seeds do not slow each run.
case "$target" in
    icon_open | icon_family) dict=icon max_len=16384 ;;
    png_decoder) dict=picture max_len=16384 ;;
    bmp_reader | bitmap_import) dict=bmp max_len=16384 ;;
    clipboard_picture) dict=picture max_len=16384 ;;
    data_files) dict=data_files max_len=45000 ;;
    xcursor_reader) dict=xcursor max_len=16384 ;;
    *) echo "unknown fuzz target: $target" >&2; exit 2 ;;
esac
fuzz_dir="$KELVO_ROOT/tests/fuzz"
work="$KELVO_FUZZ_BUILD/corpus/$target"
findings="$KELVO_FUZZ_BUILD/findings/$target"
mkdir -p "$work" "$findings"
export QT_QPA_PLATFORM=offscreen
export QT_LOGGING_RULES="qt.gui.imageio=false"
"$KELVO_FUZZ_BUILD/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout="${FUZZ_TIMEOUT:-10}" -max_len="$max_len" \
    -rss_limit_mb=2048 -malloc_limit_mb=64 -print_final_stats=1 -dict="$fuzz_dir/dict/$dict.dict" \
    -artifact_prefix="$findings/" "$work" "$fuzz_dir/corpus/$target"
