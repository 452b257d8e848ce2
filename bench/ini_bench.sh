#!/usr/bin/env bash
# Peak memory and time of reading a settings file of 50 and 100 MB (profiles
# in the layout of Codes.ini), a profile looked up in its last section and
# one value changed. Such files are over the reader's size limit, so the
# limit is raised for the measure; a last run shows the refusal at the
# normal limit.
#
#   bench/ini_bench.sh [BENCH_INI] [WORKDIR]
#
# Without BENCH_INI an optimised build is made in build/bench.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bench=${1:-}
if [ -d /dev/shm ]; then default_work=/dev/shm/vordex-bench-ini; else default_work=$root/build/bench-ini-files; fi
work=${2:-$default_work}

if [ -z "$bench" ]; then
  cmake -S "$root" -B "$root/build/bench" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORDEX_BUILD_GUI=OFF \
        -DVORDEX_BUILD_TESTS=OFF >/dev/null
  cmake --build "$root/build/bench" --target bench_ini >/dev/null
  bench=$root/build/bench/bin/bench_ini
fi
[ -x /usr/bin/time ] || { echo "/usr/bin/time is missing (package time)"; exit 1; }
mkdir -p "$work"
for mb in 50 100; do
  [ -f "$work/codes$mb.ini" ] || /usr/bin/python3 "$root/bench/make_ini.py" "$work/codes$mb.ini" "$mb"
done

run() {
  /usr/bin/time -f "    peak %M KB, %e s" "$bench" "$@" 2>&1 | sed 's/^/    /'
}
for mb in 50 100; do
  echo "$mb MB, limit raised to 1 GB:"
  run "$work/codes$mb.ini" P_LAST 1024
done
echo "100 MB at the normal limit:"
run "$work/codes100.ini" P_LAST || true
