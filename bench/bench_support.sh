# Sourced by the benchmarks of vordex-cli on drawings (codegen_bench.sh,
# plot_bench.sh): the program (an optimised build in build/bench when none
# is given), the tools they need, the working folder with the profiles, and
# best_of. Expects root, cli and work to be set.
python=/usr/bin/python3

if [ -z "$cli" ]; then
  cmake -S "$root" -B "$root/build/bench" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORDEX_BUILD_GUI=OFF \
        -DVORDEX_BUILD_TESTS=OFF >/dev/null
  cmake --build "$root/build/bench" --target vordex-cli vordex_dist >/dev/null
  cli=$root/build/bench/bin/vordex-cli
fi
"$python" -c 'import ezdxf' || { echo "python3-ezdxf is missing (scripts/deps.sh installs it)"; exit 1; }
[ -x /usr/bin/time ] || { echo "/usr/bin/time is missing (package time)"; exit 1; }

mkdir -p "$work"
cp "$root/dist/Codes.ini" "$root/dist/Seq.ini" "$work/"

# best_of N COMMAND...: the shortest wall-clock time of N runs, in seconds;
# $before runs ahead of each, untimed. A command that fails stops the
# benchmark unless $may_fail is set (a plot of a program with check
# messages exits 1 and is still a whole run).
before=true
may_fail=
best_of() {
  local n=$1 best=
  shift
  for _ in $(seq "$n"); do
    local t0 t1 t
    $before
    t0=$(date +%s%N)
    if [ -n "$may_fail" ]; then "$@" >/dev/null 2>&1 || true; else "$@" >/dev/null 2>&1; fi
    t1=$(date +%s%N)
    t=$(( (t1 - t0) / 1000 ))
    if [ -z "$best" ] || [ "$t" -lt "$best" ]; then best=$t; fi
  done
  awk -v us="$best" 'BEGIN { printf "%.4f", us / 1e6 }'
}
