#!/usr/bin/env bash
# Builds a Release tree in build-release/ and prints the table of the benchmarks that back
# the speed goals: figure, its reference from the same run, ratio and goal.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-release"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DKELVO_BUILD_TESTS=OFF >/dev/null
# The compiler's chatter at -O3 goes to a log, shown only when the build fails.
if ! cmake --build "$build" --parallel "${KELVO_JOBS:-$(nproc)}" >"$build/build.log" 2>&1; then
    cat "$build/build.log" >&2
    exit 1
fi
# A desktop's runtime folder, which takes an installed editor's temporary bitmaps, is in
# memory; so is this one where the machine has a tmpfs.
if [ -d /dev/shm ]; then
    XDG_RUNTIME_DIR="$(mktemp -d -p /dev/shm)"
else
    XDG_RUNTIME_DIR="$(mktemp -d)"
fi
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
/usr/bin/python3 "$root/bench/report.py" "$build"
