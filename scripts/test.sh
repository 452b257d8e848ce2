#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal
# optimised build with warnings as errors, and a build under AddressSanitizer
# and UndefinedBehaviorSanitizer. Between the two, the optimised build's
# Debian package is made and checked, the Windows build (Qt for Windows is
# built once per machine and cached) runs its tests under wine and its
# vordex-cli must give the Linux build's bytes, and the Windows portable
# folder and installer are made, the installer is tried under wine and the
# window runs under wine on a virtual display.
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

"$root/scripts/package-check.sh" "$root/build/test-release"

"$root/scripts/windows-check.sh" "$root/build/test-release/bin/vordex-cli"

echo "== Windows programs: the portable folder, its zip and the installer"
VORDEX_WINDOWS_TREE="$root/build/mingw" "$root/scripts/windows-build.sh" >/dev/null
"$root/packaging/windows/installer-check.sh" "$root"/build/windows/Vordex-*-setup.exe
"$root/scripts/windows-window-check.sh" "$root"/build/windows/Vordex-*-win64 "$root/build/test-release/bin/vordex-cli"

echo "== Build and test (AddressSanitizer + UndefinedBehaviorSanitizer)"
cmake -S "$root" -B "$root/build/test-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVORDEX_SANITIZE=ON -DVORDEX_WERROR=ON >/dev/null
cmake --build "$root/build/test-asan"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS=suppressions="$root/tests/lsan.supp" \
  ctest --test-dir "$root/build/test-asan" -j "$jobs" --timeout 600

if command -v clang++ >/dev/null; then
  echo "== Fuzz targets, a bounded run each"
  cmake -S "$root" -B "$root/build/fuzz" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DVORDEX_FUZZ=ON \
        -DVORDEX_BUILD_GUI=OFF -DVORDEX_BUILD_TESTS=OFF -DVORDEX_FUZZ_SECONDS="${VORDEX_FUZZ_SECONDS:-60}" >/dev/null
  # The whole folder builds, the programs beside the fuzz targets too.
  if ! cmake --build "$root/build/fuzz" -j "$jobs" >"$root/build/fuzz/build.log" 2>&1; then
    tail -60 "$root/build/fuzz/build.log"
    exit 1
  fi
  for target in $(cmake --build "$root/build/fuzz" --target help | sed -n 's/^\(fuzz_[a-z0-9_]*_run\):.*/\1/p'); do
    log="$root/build/fuzz/$target.log"
    if ! cmake --build "$root/build/fuzz" --target "$target" >"$log" 2>&1; then
      tail -60 "$log"
      exit 1
    fi
    grep -E "^Done " "$log" | sed "s/^/$target: /"
  done
fi

echo "== All tests passed"
