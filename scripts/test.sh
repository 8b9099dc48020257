#!/usr/bin/env bash
# Builds Kelvo Editor with warnings as errors and runs every test headless.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

export QT_QPA_PLATFORM=offscreen
# Qt wants a private runtime folder; a fresh one per run keeps the log quiet.
XDG_RUNTIME_DIR="$(mktemp -d)"
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
ctest --test-dir "$KELVO_BUILD" --output-on-failure --parallel "${KELVO_JOBS:-$(nproc)}"
