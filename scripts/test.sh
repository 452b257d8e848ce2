#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal
# optimised build with warnings as errors, and a build under AddressSanitizer
# and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

"$root/scripts/deps.sh"

export QT_QPA_PLATFORM=offscreen
export CTEST_OUTPUT_ON_FAILURE=1
jobs=$(nproc)

echo "== Build and test (release)"
cmake -S "$root" -B "$root/build/test-release" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORDEX_WERROR=ON >/dev/null
cmake --build "$root/build/test-release"
ctest --test-dir "$root/build/test-release" -j "$jobs" --timeout 300

echo "== Build and test (AddressSanitizer + UndefinedBehaviorSanitizer)"
cmake -S "$root" -B "$root/build/test-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVORDEX_SANITIZE=ON -DVORDEX_WERROR=ON >/dev/null
cmake --build "$root/build/test-asan"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS=suppressions="$root/tests/lsan.supp" \
  ctest --test-dir "$root/build/test-asan" -j "$jobs" --timeout 600

echo "== All tests passed"
