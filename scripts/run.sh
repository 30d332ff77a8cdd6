#!/usr/bin/env bash
# Sets up the machine, builds the runner and runs the main job. Extra arguments go to the runner.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBLORINS_TESTS=OFF -DBLORINS_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)" --target blorins
if [ $# -eq 0 ]; then
  set -- play Move_01 --data-dir build/data
fi
exec build/app/blorins "$@"
