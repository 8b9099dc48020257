#!/usr/bin/env bash
# Runs N random user actions with SEED through the real widgets in the sanitizer build:
# scripts/soak.sh N SEED
# With KELVO_SOAK_TRACE=1 each action is printed on stderr with every document's state.
set -euo pipefail
if [ $# -ne 2 ]; then
    echo "usage: $0 N SEED" >&2
    exit 2
fi
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${KELVO_BUILD:-$root/build-sanitize}"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"
XDG_RUNTIME_DIR="$(mktemp -d)"
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
cmake --build "$build" --target soak_tests --parallel "${KELVO_JOBS:-$(nproc)}" >/dev/null
KELVO_SOAK_ACTIONS="$1" KELVO_SOAK_SEED="$2" "$build/tests/soak/soak_tests"
