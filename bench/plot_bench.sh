#!/usr/bin/env bash
# The summary of a program written by F7 from a drawing of a million
# vertices (`vordex-cli plot --summary`), against the time `vordex-cli
# process` takes to write that program, both in the same run.
#
#   bench/plot_bench.sh [VORDEX_CLI] [WORKDIR] [VERTICES] [RUNS]
#
# Without VORDEX_CLI an optimised build is made in build/bench. The drawings
# are those of the code generation benchmark (bench/codegen_bench.sh), in
# the same folder, written by ezdxf once and kept; both layouts are run
# (LWPOLYLINE with the lathe profile, POLYLINE with the milling profile).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cli=${1:-}
if [ -d /dev/shm ]; then default_work=/dev/shm/vordex-bench-codegen; else default_work=$root/build/bench-codegen; fi
work=${2:-$default_work}
vertices=${3:-1000000}
runs=${4:-11}
. "$root/bench/bench_support.sh"
may_fail=1

printf '%-11s %9s %9s %8s %10s %10s %7s %9s\n' layout vertices "NC lines" "NC MB" "process s" "summary s" ratio \
  "peak KiB"
for layout in lwpolyline polyline; do
  if [ "$layout" = lwpolyline ]; then profile=Eszterga; name=LW; else profile=Maro; name=PL; fi
  drawing="$work/$name-$vertices.DXF"
  if [ ! -s "$drawing" ]; then
    "$python" "$root/bench/make_drawing.py" "$layout" "$vertices" "$drawing.tmp" && mv "$drawing.tmp" "$drawing"
  fi
  printf '^CODE,%s\r\n^KONTUR,^G55,F100,G0 Z5,^G55,F100,G0 Z5,%s\r\nM30\r\n' "$profile" "$(basename "$drawing")" \
    > "$work/$name-$vertices.vds"
  source="$work/$name-$vertices.vds"
  nc="$work/$name-$vertices.vdo"
  run=("$cli" process "$source" --init-dir "$work" --yes)
  rm -f "$nc"
  "${run[@]}" >/dev/null || exit 1
  [ -s "$nc" ] || { echo "no NC program: $nc"; exit 1; }
  summary=("$cli" plot "$nc" --summary)
  "${summary[@]}" >"$work/$name-summary.txt" || true  # warms the cache; the text is kept to look at
  # Alternating, so that both see the machine in the same state.
  t_process=
  t_summary=
  for _ in $(seq "$runs"); do
    before="rm -f $nc"
    t=$(best_of 1 "${run[@]}")
    if [ -z "$t_process" ] || awk -v a="$t" -v b="$t_process" 'BEGIN { exit !(a < b) }'; then t_process=$t; fi
    before=true
    t=$(best_of 1 "${summary[@]}")
    if [ -z "$t_summary" ] || awk -v a="$t" -v b="$t_summary" 'BEGIN { exit !(a < b) }'; then t_summary=$t; fi
  done
  /usr/bin/time -f '%M' -o "$work/time.txt" "${summary[@]}" >/dev/null 2>&1 || true
  peak=$(tail -1 "$work/time.txt")
  lines=$(wc -l <"$nc")
  mb=$(du -m "$nc" | cut -f1)
  awk -v l="$layout" -v v="$vertices" -v n="$lines" -v mb="$mb" -v p="$t_process" -v s="$t_summary" -v pk="$peak" \
    'BEGIN { printf "%-11s %9d %9d %8d %10.3f %10.3f %7.2f %9d\n", l, v, n, mb, p, s, s / p, pk }'
done
