#!/usr/bin/env bash
# Two or more builds of vordex-cli back to back on the drawings of
# codegen_bench.sh (run that once first: it writes them), runs alternating,
# the shortest wall-clock time of N for each build and drawing. The figures
# of one run compare with each other; those of different runs often do not.
#
#   bench/codegen_compare.sh N VORDEX_CLI... [-- WORKDIR]
set -euo pipefail
n=$1
shift
clis=()
work=/dev/shm/vordex-bench-codegen
while [ $# -gt 0 ]; do
  if [ "$1" = -- ]; then work=$2; break; fi
  clis+=("$1")
  shift
done
cd "$work"
for name in LW PL; do
  if [ "$name" = LW ]; then profile=Eszterga; else profile=Maro; fi
  [ -s "$name-1000000.DXF" ] || { echo "$work/$name-1000000.DXF is missing: run bench/codegen_bench.sh first"; exit 1; }
  printf '^CODE,%s\r\n^KONTUR,^G55,F100,G0 Z5,^G55,F100,G0 Z5,%s\r\nM30\r\n' "$profile" "$name-1000000.DXF" > "$name-compare.vds"
  best=()
  for c in "${clis[@]}"; do best+=(999999999); done
  for _ in $(seq "$n"); do
    for i in "${!clis[@]}"; do
      rm -f "$name-compare.vdo"
      t0=$(date +%s%N)
      "${clis[$i]}" process "$work/$name-compare.vds" --init-dir "$work" --yes >/dev/null 2>&1
      t1=$(date +%s%N)
      t=$(( (t1 - t0) / 1000 ))
      if [ "$t" -lt "${best[$i]}" ]; then best[$i]=$t; fi
    done
  done
  for i in "${!clis[@]}"; do
    awk -v d="$name" -v c="${clis[$i]}" -v us="${best[$i]}" 'BEGIN { printf "%s %8.4f s  %s\n", d, us / 1e6, c }'
  done
done
rm -f LW-compare.vds LW-compare.vdo PL-compare.vds PL-compare.vdo
