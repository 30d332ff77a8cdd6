#!/usr/bin/env bash
# The long soak: the demo levels played over and over in one engine for FRAMES frames (100000
# unless given) under AddressSanitizer and UndefinedBehaviorSanitizer, printing the census of
# live objects, routines, event handlers and effects every 1,000 frames. The test command runs
# the same test for 10,000 frames.
#   bash bench/soak.sh [FRAMES]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBLORINS_SANITIZE=ON -DBLORINS_BENCH=ON >/dev/null
cmake --build build-test -j"$(nproc)" --target test_level
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
BLORINS_SOAK_FRAMES=${1:-100000} build-test/tests/level/test_level --gtest_filter='SoakTest.*'
