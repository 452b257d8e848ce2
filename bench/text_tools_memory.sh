#!/bin/sh
# Peak memory and time of the NC text tools (format, upper, dollar) on NC
# programs of 10 MB and 100 MB. The tools read a file line by line, so the
# peak should stay the same whatever the size of the program.
#
#   bench/text_tools_memory.sh VORDEX_CLI [REFERENCE_CLI]
#
# With a reference program (a build from before a change), each output is
# also compared byte for byte with the reference's; a difference fails the run.
set -eu
cli=$1
ref=${2:-}
dir=$(mktemp -d "${TMPDIR:-/tmp}/vordex-bench-text.XXXXXX")
trap 'rm -rf "$dir"' EXIT

# Programs in each encoding the tools meet: ANSI with code-page letters in
# comments, UTF-8 and UTF-16 LE with their marks, lower case, "$" and
# fillers; and one Siemens program whose only hint is its last line.
python3 - "$dir" <<'PY'
import sys
out = sys.argv[1]
words = ["g01x{0}.5y-{1}f200", "N{0} G00 X0 Y0 (kezdő pont {1})", "#1=#2+{0}", "IF[#1GT{1}]GOTO10",
         "g1 x1 ! y2 & z3 | f{0}", ":{0}{1}", "$kontur,{0},{1}", "G01X[#1+{1}]", "(A (B)) x{0}-5"]
def program(size):
    lines, n, i = [], 0, 0
    while n < size:
        line = words[i % len(words)].format(i, i % 97)
        lines.append(line)
        n += len(line) + 2
        i += 1
    return "\r\n".join(lines) + "\r\n"
for mb in (10, 100):
    text = program(mb * 1000 * 1000)
    open(f"{out}/ansi-{mb}.nct", "wb").write(text.encode("cp1250"))
    if mb == 10:
        open(f"{out}/utf8-{mb}.nct", "wb").write(b"\xef\xbb\xbf" + text.encode("utf-8"))
        open(f"{out}/utf16-{mb}.nct", "wb").write(b"\xff\xfe" + text.encode("utf-16-le"))
        open(f"{out}/siemens-{mb}.nct", "wb").write((text + ";$PATH=/_N_WKS_DIR\r\n").encode("cp1250"))
PY

printf '%-16s %-7s %10s %8s %s\n' file command "peak KiB" "seconds" "same as reference"
status=0
for f in ansi-10 utf8-10 utf16-10 siemens-10 ansi-100; do
    file=$dir/$f.nct
    for command in format upper dollar; do
        /usr/bin/time -f '%M %e' -o "$dir/time" "$cli" "$command" "$file" >"$dir/out"
        same=-
        if [ -n "$ref" ]; then
            "$ref" "$command" "$file" >"$dir/ref"
            if cmp -s "$dir/out" "$dir/ref"; then same=yes; else same=NO; status=1; fi
        fi
        set -- $(tail -n 1 "$dir/time")
        printf '%-16s %-7s %10s %8s %s\n' "$(basename "$file")" "$command" "$1" "$2" "$same"
    done
done
exit $status
