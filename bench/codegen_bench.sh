#!/usr/bin/env bash
# vordex-cli process on drawings of a million vertices in both layouts
# (closed polylines, about one segment in five an arc), against the floor of
# `wc -l` on the same file and against ezdxf merely reading it; peak memory
# of the processor for a tenth of the drawing and for the whole.
#
#   bench/codegen_bench.sh [VORDEX_CLI] [WORKDIR] [VERTICES]
#
# Without VORDEX_CLI an optimised build is made in build/bench. Drawings are
# written by ezdxf (python3-ezdxf) once and kept in WORKDIR (default: in
# /dev/shm). The NC file is removed before every timed run, so each run
# creates it afresh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cli=${1:-}
# In memory when possible: the figures are of the processor, not of the disk.
if [ -d /dev/shm ]; then default_work=/dev/shm/vordex-bench-codegen; else default_work=$root/build/bench-codegen; fi
work=${2:-$default_work}
vertices=${3:-1000000}
. "$root/bench/bench_support.sh"

# peak_kb COMMAND...: the largest resident set of the command, in KiB (its
# user and system time stay in $work/time.txt).
peak_kb() {
  /usr/bin/time -f '%M %U %S' -o "$work/time.txt" "$@" >/dev/null 2>&1
  tail -1 "$work/time.txt" | cut -d' ' -f1
}

printf '%-11s %9s %6s %10s %8s %9s %7s %10s %8s %9s %10s\n' layout vertices MB "process s" "cpu s" "wc -l s" ratio \
  "ezdxf cpu" "x ezdxf" "peak KiB" "peak 1/10"
for layout in lwpolyline polyline; do
  if [ "$layout" = lwpolyline ]; then profile=Eszterga; name=LW; else profile=Maro; name=PL; fi
  small=$(( vertices / 10 ))
  for n in "$small" "$vertices"; do
    drawing="$work/$name-$n.DXF"
    if [ ! -s "$drawing" ]; then
      "$python" "$root/bench/make_drawing.py" "$layout" "$n" "$drawing.tmp" && mv "$drawing.tmp" "$drawing"
    fi
    printf '^CODE,%s\r\n^KONTUR,^G55,F100,G0 Z5,^G55,F100,G0 Z5,%s\r\nM30\r\n' "$profile" "$(basename "$drawing")" \
      > "$work/$name-$n.vds"
  done
  drawing="$work/$name-$vertices.DXF"
  source="$work/$name-$vertices.vds"
  run=("$cli" process "$source" --init-dir "$work" --yes)
  nc="$work/$name-$vertices.vdo"
  rm -f "$nc"
  "${run[@]}" >/dev/null || exit 1  # warms the cache; a failure stops the benchmark
  wc -l "$drawing" >/dev/null
  before="rm -f $nc"
  t_process=$(best_of 11 "${run[@]}")
  before=true
  t_wc=$(best_of 11 wc -l "$drawing")
  rm -f "$nc"
  peak=$(peak_kb "${run[@]}")
  cpu_process=$(tail -1 "$work/time.txt" | awk '{ printf "%.2f", $2 + $3 }')
  peak_small=$(peak_kb "$cli" process "$work/$name-$small.vds" --init-dir "$work" --yes)
  /usr/bin/time -f '%U %S' -o "$work/time.txt" "$python" -c 'import sys, ezdxf; ezdxf.readfile(sys.argv[1])' "$drawing"
  ezdxf_cpu=$(tail -1 "$work/time.txt" | awk '{ printf "%.2f", $1 + $2 }')
  mb=$(du -m "$drawing" | cut -f1)
  awk -v l="$layout" -v v="$vertices" -v mb="$mb" -v p="$t_process" -v c="$cpu_process" -v w="$t_wc" \
      -v e="$ezdxf_cpu" -v pk="$peak" -v ps="$peak_small" \
    'BEGIN { printf "%-11s %9d %6d %10.3f %8.2f %9.4f %7.1f %10.2f %8.0f %9d %10d\n", l, v, mb, p, c, w, p / w, e, e / p, pk, ps }'
done
