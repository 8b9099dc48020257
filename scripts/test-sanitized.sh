#!/usr/bin/env bash
# Builds everything with Clang's AddressSanitizer and UndefinedBehaviorSanitizer into
# build-sanitize/ and runs every test there; any report fails the test that caused it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export KELVO_BUILD="${KELVO_BUILD:-$root/build-sanitize}"
# Clang's checks of undefined behaviour see pointer arithmetic past an array that GCC's miss.
export CC="${KELVO_SANITIZE_CC:-clang-14}" CXX="${KELVO_SANITIZE_CXX:-clang++-14}"
export KELVO_CMAKE_ARGS="-DKELVO_SANITIZE=address,undefined -DKELVO_BUILD_BENCH=OFF"
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"
exec bash "$root/scripts/test.sh"
