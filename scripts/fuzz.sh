#!/usr/bin/env bash
# Builds the libFuzzer programs with clang 16 (build-fuzz) and runs each for SECONDS (20 unless
# given) from its seed corpus in fuzz/corpus; the inputs it finds go to build-fuzz/corpus, a crash
# to build-fuzz/crashes. Ends with the first target that fails.
#   bash scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# clang 16 (from setup.sh): clang 14 lacks std::source_location; libFuzzer comes with compiler-rt.
seconds=${1:-20}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(save settings scene template controller input_script base64 binary_strings)
CC=clang-16 CXX=clang++-16 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBLORINS_FUZZ=ON \
  -DBLORINS_TESTS=OFF -DBLORINS_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]/#/fuzz_}"
mkdir -p build-fuzz/crashes
for t in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$t"
  echo "== $t (${seconds} s)"
  "build-fuzz/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/crashes/$t-" "build-fuzz/corpus/$t" "fuzz/corpus/$t" 2>&1 |
    grep -E "stat::number_of_executed_units|ERROR|SUMMARY|Test unit written|fuzz check failed|Done"
done
