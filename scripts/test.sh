#!/usr/bin/env bash
# Builds Kelvo Editor with warnings as errors and runs every test headless.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$KELVO_BUILD" --output-on-failure --parallel "$(nproc)"
