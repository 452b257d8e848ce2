#!/usr/bin/env bash
# The Windows window itself under wine64, on a virtual display of its own
# with a window manager (without one the window gets no keys), in a fresh
# wine prefix with the fonts Windows has ("Courier New" and "Times New Roman"
# as the metric-compatible Liberation fonts) and a Hungarian locale:
#
#  1. vordex.exe of the portable folder starts with an example source on its
#     command line;
#  2. it has made its working directory %APPDATA%\Vordex with the default
#     profiles and recorded it as InitDir under HKCU\Software\Vordex;
#  3. F7 writes the NC program beside the source, byte for byte what the
#     Linux vordex-cli writes for the same source and profiles;
#  4. a screenshot of the main window, its "Forrás" menu open, is kept as
#     build/windows/vordex-window.png;
#  5. Alt+F4 closes the window, which writes Vordex.ini in the working
#     directory.
#
# Everything it starts (Xvfb, openbox, the wine server and the program) is
# stopped when it ends, also when a step fails; a failed step is named, a
# screenshot of the screen at that moment is kept as
# build/windows/vordex-window-failed.png and the scratch folder
# build/windows-window/ is kept for a look. Every wait is bounded.
#
#   scripts/windows-window-check.sh PORTABLE_FOLDER LINUX_VORDEX_CLI
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
usage="usage: $0 PORTABLE_FOLDER LINUX_VORDEX_CLI"
portable=$(realpath "${1:?$usage}")
linux_cli=$(realpath "${2:?$usage}")
shots="$root/build/windows"
shot="$shots/vordex-window.png"
failed_shot="$shots/vordex-window-failed.png"
state="$root/build/windows-window"
source_dir="$root/examples/maro"
source_name=alkatresz.vds
nc_name=alkatresz.nc
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
export LC_ALL=C.UTF-8

step="preparation"
reported=""
say() { echo "== $*"; }
fail()
{
  echo "windows-window-check: FAILED in step \"$step\": $*" >&2
  reported=yes
  exit 1
}
trap 'fail "command failed (line $LINENO): $BASH_COMMAND"' ERR

[ -f "$portable/vordex.exe" ] || fail "no vordex.exe in $portable"
[ -x "$linux_cli" ] || fail "$linux_cli is not a program"
[ -x "$wine" ] || fail "wine64 is missing (apt-get install wine64)"
for tool in Xvfb openbox xdotool xwininfo xprop import localedef; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/deps.sh installs it)"
done
[ -f /usr/share/fonts/truetype/liberation/LiberationMono-Regular.ttf ] \
  || fail "the Liberation fonts are missing (apt-get install fonts-liberation)"

rm -rf "$state" "$shot" "$failed_shot"
mkdir -p "$state/home" "$state/locale" "$state/job" "$state/linux" "$shots"
prefix="$state/prefix"
job="$state/job"

xvfb_pid="" openbox_pid="" vordex_pid="" display=""
cleanup()
{
  local code=$?
  trap - ERR
  if [ "$code" -eq 130 ]; then
    echo "windows-window-check: stopped in step \"$step\"" >&2
  elif [ "$code" -ne 0 ] && [ -z "$reported" ]; then
    echo "windows-window-check: FAILED in step \"$step\" (exit code $code)" >&2
  fi
  if [ "$code" -ne 0 ] && [ -n "$display" ]; then
    DISPLAY=$display timeout 20 import -window root "$failed_shot" 2>/dev/null \
      && echo "The screen at the failure: $failed_shot" >&2
  fi
  if [ -d "$prefix" ]; then
    WINEPREFIX=$prefix timeout 30 "$wineserver" -k 2>/dev/null || true
  fi
  for pid in $vordex_pid $openbox_pid $xvfb_pid; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in $vordex_pid $openbox_pid $xvfb_pid; do
    timeout 10 tail --pid="$pid" -f /dev/null 2>/dev/null || kill -9 "$pid" 2>/dev/null || true
  done
  if [ "$code" -eq 0 ]; then
    rm -rf "$state"
  else
    echo "Kept for a look: $state" >&2
  fi
  exit "$code"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# wait_for SECONDS WHAT COMMAND...: until the command succeeds, at most SECONDS.
wait_for()
{
  local seconds=$1 what=$2
  shift 2
  local until=$((SECONDS + seconds))
  until "$@"; do
    [ "$SECONDS" -lt "$until" ] || fail "$what did not happen within $seconds s"
    sleep 0.2
  done
}

started=$SECONDS
say "Virtual display (Xvfb) and window manager (openbox)"
exec {display_fd}>"$state/display"
Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp >"$state/xvfb.log" 2>&1 &
xvfb_pid=$!
exec {display_fd}>&-
wait_for 20 "Xvfb's start" test -s "$state/display"
display=":$(head -n 1 "$state/display")"
export DISPLAY=$display
export HOME="$state/home"
echo "Display $DISPLAY"
openbox --sm-disable >"$state/openbox.log" 2>&1 &
openbox_pid=$!
wait_for 20 "openbox's start" sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"'

say "Fresh wine prefix $prefix, with a Hungarian locale"
# glibc's hu_HU.UTF-8 made in a folder of our own: wine takes its locale from
# the process's, and the machine need not have it generated.
localedef -i hu_HU -f UTF-8 "$state/locale/hu_HU.UTF-8" >/dev/null 2>&1 \
  || fail "localedef could not make hu_HU.UTF-8 (apt-get install locales)"
# No debug chatter and no offer to install Mono or Gecko (nobody would answer
# it); arguments are UTF-8.
wine_env=(env WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
          LOCPATH="$state/locale" LC_ALL=hu_HU.UTF-8)
win() { timeout 60 "${wine_env[@]}" "$wine" "$@"; }
mkdir -p "$prefix"
timeout 300 "${wine_env[@]}" "$wine" wineboot -i >"$state/wineboot.log" 2>&1 || fail "wineboot failed"
timeout 120 "${wine_env[@]}" "$wineserver" -w
say "\"Courier New\" and \"Times New Roman\" as Liberation Mono and Liberation Serif"
printf '%s\r\n' 'Windows Registry Editor Version 5.00' '' \
  '[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]' \
  '"Courier New"="Liberation Mono"' '"Times New Roman"="Liberation Serif"' '' >"$state/fonts.reg"
win regedit /S "$(win winepath -w "$state/fonts.reg" | tr -d '\r')"
win reg query 'HKCU\Software\Wine\Fonts\Replacements' /v 'Courier New' | grep -q 'Liberation Mono' \
  || fail "the font replacement is not in the registry"
echo "Prefix ready in $((SECONDS - started)) s"

step="1. start vordex.exe with an example"
say "$step"
cp -r "$source_dir/." "$job/"
# (Its exit code in a file: the shell that waits for it is not killed with it
# when the wine server stops it on a failure.)
(cd "$job" && code=0 && { "${wine_env[@]}" "$wine" "$portable/vordex.exe" "$source_name" || code=$?; } \
   && echo "$code" >"$state/vordex.code") >"$state/vordex.log" 2>&1 &
vordex_pid=$!
main_window=""
# The program's windows besides the main window that are on the screen (a
# question or an error box), one title a line.
other_windows()
{
  local id
  for id in $(xdotool search --onlyvisible --class '^vordex\.exe$' 2>/dev/null); do
    [ "$id" = "$main_window" ] || xdotool getwindowname "$id" 2>/dev/null || true
  done
}
# lasting_box TITLES: whether windows of the program other than the main
# window (a box: Qt's when it cannot start, an error) have been on the screen
# in every look for 2 s, TITLES being what this look found.
box_since=""
lasting_box()
{
  if [ -z "$1" ]; then
    box_since=""
  elif [ -z "$box_since" ]; then
    box_since=$SECONDS
  elif [ $((SECONDS - box_since)) -ge 2 ]; then
    return 0
  fi
  return 1
}
find_main_window()
{
  kill -0 "$vordex_pid" 2>/dev/null || fail "vordex.exe ended (log: $state/vordex.log)"
  local id title others=""
  for id in $(xdotool search --onlyvisible --class '^vordex\.exe$' 2>/dev/null); do
    title=$(xdotool getwindowname "$id" 2>/dev/null) || continue
    case "$title" in
      "Vordex'23 - "*) main_window=$id; return 0 ;;
      *) others+="$title " ;;
    esac
  done
  lasting_box "$others" && fail "instead of the main window a box came: $others"
  return 1
}
wait_for 90 "the main window's appearance" find_main_window
echo "Main window: \"$(xdotool getwindowname "$main_window")\""
# activate [WINDOW]: wine takes keys only in the active window.
activate()
{
  timeout 10 xdotool windowactivate --sync "${1:-$main_window}" >/dev/null 2>&1 \
    || fail "the window could not be activated"
  sleep 0.3
}

step="2. working directory %APPDATA%\\Vordex and InitDir in the registry"
say "$step"
appdata=$(win cmd /c echo '%APPDATA%' | tr -d '\r')
init_dir=$(win reg query 'HKCU\Software\Vordex' /v InitDir | tr -d '\r' | sed -n 's/^ *InitDir *REG_SZ *//p')
echo "InitDir: $init_dir"
[ "$init_dir" = "$appdata\\Vordex" ] || fail "InitDir is \"$init_dir\", not \"$appdata\\Vordex\""
work_dir=$(win winepath -u "$init_dir" | tr -d '\r')
for profile in Codes.ini Seq.ini RS232.ini; do
  cmp -s "$portable/$profile" "$work_dir/$profile" \
    || fail "$init_dir\\$profile is not the default profile of the portable folder"
done
echo "Codes.ini, Seq.ini and RS232.ini are there"

step="3. F7 writes the NC program, the same bytes as the Linux build's"
say "$step"
activate
xdotool key F7
f7_at=$SECONDS f7_again="" box_since=""
nc_written()
{
  [ -f "$job/$nc_name" ] && return 0
  kill -0 "$vordex_pid" 2>/dev/null || fail "vordex.exe ended (log: $state/vordex.log)"
  local others
  others=$(other_windows)
  ! lasting_box "$others" || fail "instead of the NC program a box came: $others"
  # A key lost while the window was still settling: once more.
  if [ -z "$f7_again" ] && [ $((SECONDS - f7_at)) -ge 20 ]; then
    echo "No NC program after 20 s: F7 again"
    f7_again=yes
    activate
    xdotool key F7
  fi
  return 1
}
wait_for 60 "the NC program $nc_name" nc_written
cp -r "$source_dir/." "$state/linux/"
cp "$portable/Codes.ini" "$portable/Seq.ini" "$state/linux/"
(cd "$state/linux" && XDG_CONFIG_HOME="$state/linux/config" XDG_DATA_HOME="$state/linux/data" \
   timeout 60 "$linux_cli" process "$source_name" --init-dir . >"$state/linux-cli.out" 2>&1) \
  || fail "the Linux vordex-cli failed: $(cat "$state/linux-cli.out")"
if ! cmp -s "$state/linux/$nc_name" "$job/$nc_name"; then
  diff <(od -c "$state/linux/$nc_name") <(od -c "$job/$nc_name") | head -20 >&2 || true
  fail "the window's $nc_name differs from the Linux build's"
fi
echo "$nc_name: $(wc -c <"$job/$nc_name") bytes, the same as the Linux build's"

step="4. screenshot of the main window with its menu"
say "$step"
# The editor shows the NC program once it is loaded; then the menu bar is
# entered with Alt and "Forrás" opened (File, Szerkeszt, Forrás).
sleep 1
activate
xdotool key alt
sleep 0.5
xdotool key Right Right Down
sleep 1
# The frame and any menu over it: the screen cut to the framed window.
read -r x y w h < <(xwininfo -id "$main_window" | awk '
  /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
  /^ *Width/ { w = $NF } /^ *Height/ { h = $NF } END { print x, y, w, h }')
read -r left right top bottom < <(xprop -id "$main_window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,/ /g')
timeout 30 import -window root -crop "$((w + left + right))x$((h + top + bottom))+$((x - left))+$((y - top))" \
  +repage "$shot"
[ -s "$shot" ] || fail "no screenshot"
echo "Screenshot: $shot"
xdotool key Escape
sleep 0.3
xdotool key Escape

step="5. Alt+F4 closes the window and writes Vordex.ini"
say "$step"
activate
xdotool key alt+F4
closed()
{
  kill -0 "$vordex_pid" 2>/dev/null || return 0
  local others
  others=$(other_windows)
  if [ -n "$others" ]; then
    # A question on the way out (save the changes?): answered "Nem".
    echo "Answered \"Nem\": $others"
    activate "$(xdotool search --onlyvisible --class '^vordex\.exe$' | grep -vx "$main_window" | head -n 1)"
    xdotool key n
    sleep 1
  fi
  return 1
}
wait_for 30 "the window's closing" closed
wait "$vordex_pid"
[ "$(cat "$state/vordex.code")" = 0 ] || fail "vordex.exe ended with exit code $(cat "$state/vordex.code")"
vordex_pid=""
[ -s "$work_dir/Vordex.ini" ] || fail "no Vordex.ini in $init_dir"
job_win=$(win winepath -w "$job" | tr -d '\r')
grep -qiF "Source=$job_win" "$work_dir/Vordex.ini" \
  || fail "Vordex.ini does not name the source folder $job_win"
echo "Vordex.ini written in $init_dir"

step="6. stop wine, openbox and Xvfb"
say "$step"
echo "The window under wine passed every step in $((SECONDS - started)) s."
