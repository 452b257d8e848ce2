#!/usr/bin/env bash
# The Windows build under wine64: cross-compiled with mingw-w64 against the
# cross-built Qt (scripts/windows-qt.sh, taken from its cache), the test
# suites that need no POSIX run (the tests of the Windows source files, the
# core module tests, the window suites offscreen), then vordex-cli with every
# result compared byte for byte with what the Linux build gives for the same
# job: the examples processed (once with the working directory from the
# registry), a text tool on a file with an accented name, a missing file's
# message, and calculations.
#
#   scripts/windows-check.sh LINUX_VORDEX_CLI
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
linux_cli=$(realpath "${1:?usage: $0 LINUX_VORDEX_CLI}")
build="$root/build/mingw"

echo "== Windows build (mingw-w64) with its tests"
qt=$("$root/scripts/windows-qt.sh" | tail -1)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
      -DCMAKE_PREFIX_PATH="$qt" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORDEX_WERROR=ON \
      -DVORDEX_BUILD_GUI=ON -DVORDEX_BUILD_TESTS=ON >/dev/null
build_started=$SECONDS
cmake --build "$build"
echo "Windows build: $((SECONDS - build_started)) s"
win_cli="$build/bin/vordex-cli.exe"

echo "== Windows build under wine64: its tests, and its CLI compared with the Linux build"
started=$SECONDS
# A prefix of our own in the build tree; no debug chatter, no offer to
# install Mono or Gecko (nobody would answer it), arguments taken as UTF-8.
export WINEPREFIX="$root/build/wine"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export LC_ALL=C.UTF-8
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
trap '"$wineserver" -k 2>/dev/null || true' EXIT
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  timeout 300 "$wine" wineboot -i >/dev/null 2>&1
  "$wineserver" -w
fi
# One server and one set of wine's services for the whole step, started
# here: whatever starts them passes them its standard output and error, and
# a test's output would never end (ctest waits) or would hold their messages.
"$wineserver" -p >/dev/null 2>&1
timeout 120 "$wine" wineboot >/dev/null 2>&1

# The window suites take turns (they share the prefix's registry); the
# others run beside them.
ctest --test-dir "$build" --output-on-failure --timeout 300 -j "${VORDEX_JOBS:-2}"
echo "Windows tests under wine: $((SECONDS - started)) s"

work=$(mktemp -d)
trap 'rm -rf "$work"; "$wineserver" -k 2>/dev/null || true' EXIT
failures=0

# run SIDE NAME ARGS...: vordex-cli of SIDE (linux or win) in its own copy of
# the job's folder; stdout, stderr and exit code go to $work/SIDE/NAME.*.
run()
{
  local side=$1 name=$2
  shift 2
  local cli=("$linux_cli")
  [ "$side" = win ] && cli=(timeout 120 "$wine" "$win_cli")
  local code=0
  (cd "$work/$side" && "${cli[@]}" "$@" >"../$side-$name.out" 2>"../$side-$name.err") || code=$?
  echo "$code" >"$work/$side-$name.code"
}

# same WHAT FILE FILE: the two files byte for byte.
same()
{
  if ! cmp -s "$2" "$3"; then
    echo "DIFFERENT: $1"
    diff <(od -c "$2") <(od -c "$3") | head -20 || true
    failures=$((failures + 1))
  fi
}

# both NAME ARGS...: the job on both sides, stdout, stderr and exit code compared.
# A Windows run that differs is run once more: one seen here (an empty
# output and exit code 1, once in many runs, not again) came from wine
# rather than from the program. A difference that repeats fails the check;
# one that does not is told in full, for a look, and does not.
both()
{
  local name=$1
  shift
  run linux "$name" "$@"
  run win "$name" "$@"
  local part differs=0
  for part in out err code; do
    cmp -s "$work/linux-$name.$part" "$work/win-$name.$part" || differs=1
  done
  if [ $differs = 1 ]; then
    for part in out err code; do
      cp "$work/win-$name.$part" "$work/win-$name.first.$part"
    done
    run win "$name" "$@"
    local again=0
    for part in out err code; do
      cmp -s "$work/linux-$name.$part" "$work/win-$name.$part" || again=1
    done
    if [ $again = 0 ]; then
      echo "ONCE DIFFERENT (equal when run again): $name: $*"
      for part in out err code; do
        echo "  first run's $part:"; od -c "$work/win-$name.first.$part" | head -5 | sed 's/^/    /'
      done
      return
    fi
  fi
  for part in out err code; do
    same "$name ($part): $*" "$work/linux-$name.$part" "$work/win-$name.$part"
  done
}

# The Linux build's per-user folders lie in the job's folder too (the Windows
# build ignores these: a path without a drive is not absolute there).
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
for side in linux win; do
  mkdir -p "$work/$side"
  cp -r "$root/examples/." "$work/$side/"
  cp "$root/dist/Codes.ini" "$root/dist/Seq.ini" "$work/$side/"
done

# process_both NAME SOURCE NC ARGS...: the processor on both sides; messages,
# exit code and the NC program must be the same. (Standard output names the
# NC file, in each OS's own spelling of the path.)
process_both()
{
  local name=$1 source=$2 nc=$3
  shift 3
  run linux "$name" process "$source" "$@"
  run win "$name" process "$source" "$@"
  for part in err code; do
    same "$name ($part): process $source" "$work/linux-$name.$part" "$work/win-$name.$part"
  done
  if [ "$(cat "$work/linux-$name.code")" != 0 ]; then
    echo "FAILED on Linux: process $source"
    cat "$work/linux-$name.err"
    failures=$((failures + 1))
  fi
  same "NC program of $source" "$work/linux/$nc" "$work/win/$nc"
}

process_both maro maro/alkatresz.vds maro/alkatresz.nc --init-dir .
process_both eszterga eszterga/tengely.vds eszterga/tengely.nct --init-dir .

# The working directory recorded in the registry (on Windows the registry
# itself, under wine; on Linux its INI stand-in), a folder and a source with
# accented names. Should the Windows build miss the value, it would look for
# the profiles beside the executable, where there are none.
mkdir -p "$XDG_CONFIG_HOME/Vordex"
printf '[HKEY_CURRENT_USER\\Software\\Vordex]\r\nInitDir=%s\r\n' "$work/linux/Műhely" >"$XDG_CONFIG_HOME/Vordex/registry.ini"
"$wine" reg add 'HKCU\Software\Vordex' /v InitDir /d "$("$wine" winepath -w "$work/win/Műhely")" /f >/dev/null
for side in linux win; do
  mkdir -p "$work/$side/Műhely" "$work/$side/Munkák"
  cp "$root/dist/Codes.ini" "$root/dist/Seq.ini" "$work/$side/Műhely/"
  cp "$root/examples/eszterga/TENGELY.DXF" "$work/$side/Munkák/"
  cp "$root/examples/eszterga/tengely.vds" "$work/$side/Munkák/Tengely-ő.vds"
done
process_both registry Munkák/Tengely-ő.vds Munkák/Tengely-ő.nct

# The text tools on a file whose name carries an accent.
for side in linux win; do
  cp "$work/linux/maro/alkatresz.nc" "$work/$side/Névtelen.vdo"
done
both format format Névtelen.vdo
both upper upper Névtelen.vdo
both format-name format Névtelen.vdo --name "Főprogram"
both missing format Nincs-ilyen.vdo

# Calculations, the Unicode minus sign among them.
i=0
for expression in "2−3" "2-3" "(1+2)*3/7" "sin(30)" "2^10" "1/0"; do
  i=$((i + 1))
  both "calc$i" calc "$expression"
  both "calc$i-value" calc --value "$expression"
done

# The Win32 serial backend on a real line: wine's COM5 is a link in the
# prefix's dosdevices folder to the pseudo-terminal of the Linux tests' peer
# (the machine), and the Linux build talks to a peer of its own directly;
# what each machine receives, and what each program receives, must be the
# same bytes. With ",x" the line is held with XOFF for two seconds: nothing
# is lost, and the Windows side leaves the pause to its driver.
peer_program="$(dirname "$linux_cli")/vordex_pty_peer"
if [ -x "$peer_program" ]; then
  serial_started=$SECONDS
  # serial SIDE NAME "PEER OPTIONS" CLI ARGS... (PORT stands for the port)
  serial()
  {
    local side=$1 name=$2 options=$3
    shift 3
    local peer_out="$work/$side-$name.peer"
    # shellcheck disable=SC2086
    "$peer_program" $options --received-file "$work/$side-$name.line" --held-file "$work/$side-$name.held" \
      >"$peer_out" 2>&1 &
    local peer_pid=$!
    for _ in $(seq 100); do [ -s "$peer_out" ] && break; sleep 0.05; done
    local device port
    device=$(head -1 "$peer_out")
    port=$device
    if [ "$side" = win ]; then
      ln -sfn "$device" "$WINEPREFIX/dosdevices/com5"
      port=COM5
    fi
    run "$side" "$name" "${@/#PORT/$port}"
    wait "$peer_pid" || true
  }
  serial_both()
  {
    local name=$1
    shift
    serial linux "$name" "$@"
    serial win "$name" "$@"
    for part in out err code line; do
      same "$name ($part): $*" "$work/linux-$name.$part" "$work/win-$name.$part"
    done
  }
  for side in linux win; do
    awk 'BEGIN { for (i = 0; i < 5000; i++) printf "N%d G1 X%d Y-2.5 F300\r\n", i, i % 997 }' >"$work/$side/long.nc"
  done
  serial_both send "--timeout 3000" send --port PORT --init 9600,n,8,1 maro/alkatresz.nc
  # Each line goes with LF alone: 5000 bytes fewer than the file.
  serial_both send-xon-xoff "--xoff-after 20000 --hold 2000 --expect $(($(wc -c <"$work/win/long.nc") - 5000)) --timeout 60000" \
    send --port PORT --init 9600,n,8,1,x long.nc
  # The driver stops within a few bytes (the Linux build itself, within
  # the pseudo-terminal's queue).
  held=$(cat "$work/win-send-xon-xoff.held")
  if [ "$held" -gt 16 ]; then
    echo "DIFFERENT: $held bytes came while XOFF held the line (Windows)"
    failures=$((failures + 1))
  fi
  serial_both receive "--send-file $work/linux/maro/alkatresz.nc --send-delay 500 --timeout 4000" \
    receive --port PORT --init 9600,n,8,1 --wait 2 --out received.nc
  same "received program" "$work/linux/received.nc" "$work/win/received.nc"
  rm -f "$WINEPREFIX/dosdevices/com5"
  echo "Serial line under wine: $((SECONDS - serial_started)) s"
fi

echo "Wine step: $((SECONDS - started)) s"
if [ "$failures" -ne 0 ]; then
  echo "The Windows build differs from the Linux build in $failures place(s)."
  exit 1
fi
echo "The Windows build gives the same bytes as the Linux build."
