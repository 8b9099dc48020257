#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer
# into build-fuzz/. Sourced by fuzz.sh; scripts/setup.sh installs clang.
set -euo pipefail
KELVO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
KELVO_FUZZ_BUILD="${KELVO_FUZZ_BUILD:-$KELVO_ROOT/build-fuzz}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-halt_on_error=1:abort_on_error=1:detect_leaks=1}"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"

cmake -S "$KELVO_ROOT" -B "$KELVO_FUZZ_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++-14 -DKELVO_FUZZ=ON -DKELVO_SANITIZE=address,undefined \
    -DKELVO_BUILD_TESTS=OFF -DKELVO_BUILD_BENCH=OFF -DKELVO_WERROR=ON >/dev/null
cmake --build "$KELVO_FUZZ_BUILD" --target kelvo_fuzz_targets --parallel "${KELVO_JOBS:-$(nproc)}"
