#!/usr/bin/env bash
# Prints the golden run hashes as the table rows of tests/app/GoldenRunTest.cpp, from a Release
# build (build-release) and, when given, the test programs of another build dir too, so the two
# can be compared: the pinned floating point makes them equal.
#   bash scripts/golden-hashes.sh [OTHER_BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBLORINS_BENCH=OFF >/dev/null
cmake --build build-release -j4 --target test_app
print() {
  BLORINS_PRINT_GOLDEN=1 "$1/tests/app/test_app" --gtest_filter='DemoLevels/GoldenRunTest.*' | sed -n 's/^golden: /    /p'
}
echo "Release (build-release):"
print build-release
if [ $# -gt 0 ]; then
  echo "$1:"
  print "$1"
fi
