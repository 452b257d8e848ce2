#!/usr/bin/env bash
# The Windows installer under wine64, in a fresh prefix of its own: a silent
# installation (no administrator rights asked), the installed programs start,
# the Start-menu entry and the registry entries are there without taking
# another program's file type; a second installation over the first; then
# the silent uninstaller removes the program, its entries and its folder, and
# keeps the working directory and the other program's entries.
# With a display ($DISPLAY) the window is started too, and a screenshot of
# it kept beside SETUP.exe when ImageMagick's import is at hand.
#
#   packaging/windows/installer-check.sh SETUP.exe
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
setup=$(realpath "${1:?usage: $0 SETUP.exe}")
version=$(sed -n 's/^project(Vordex VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")

export WINEPREFIX
WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/vordex-setup-prefix.XXXXXX")
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export LC_ALL=C.UTF-8
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
work=$(mktemp -d)
trap '"$wineserver" -k 2>/dev/null || true; rm -rf "$WINEPREFIX" "$work"' EXIT

failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }
started=$SECONDS

echo "== Installer under wine64: $(basename "$setup") ($(du -k "$setup" | cut -f1) KB)"
grep -aq 'level="asInvoker"' "$setup" || fail "the installer asks for more than the user's rights"
timeout 300 "$wine" wineboot -i >/dev/null 2>&1
"$wineserver" -w

# The user's folders as wine names them.
winpath() { "$wine" winepath -u "$("$wine" cmd /c echo "%$1%" | tr -d '\r')" 2>/dev/null; }
appdata=$(winpath APPDATA)
localappdata=$(winpath LOCALAPPDATA)
inst="$localappdata/Programs/Vordex"
win_inst=$("$wine" winepath -w "$inst" 2>/dev/null)
startmenu="$appdata/Microsoft/Windows/Start Menu/Programs/Vordex.lnk"

# Another program that owns .nc and lists itself for it, and owns .ngc
# without a list.
printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Classes\\.nc]\r\n@="Other.NcEditor"\r\n\r\n[HKEY_CURRENT_USER\\Software\\Classes\\.nc\\OpenWithProgids]\r\n"Other.NcEditor"=""\r\n\r\n[HKEY_CURRENT_USER\\Software\\Classes\\.ngc]\r\n@="Other.NcEditor"\r\n' >"$work/other.reg"
"$wine" reg import "$("$wine" winepath -w "$work/other.reg")" >/dev/null 2>&1

# export NAME: HKCU as UTF-8 text, in $work/NAME.reg.
export_hkcu()
{
  "$wine" reg export HKCU "$("$wine" winepath -w "$work/$1.utf16")" /y >/dev/null
  iconv -f UTF-16LE -t UTF-8 "$work/$1.utf16" | tr -d '\r' | sed '1s/^\xEF\xBB\xBF//' >"$work/$1.reg"
}
# value NAME KEY ENTRY: the entry's value as the export writes it ("@" for
# the default value), empty when the key or the entry is missing.
value()
{
  # (Through the environment: awk -v would take "\v" in a key for an escape.)
  KEY="[HKEY_CURRENT_USER\\$2]" ENTRY="$3" awk '
    BEGIN { key = ENVIRON["KEY"]; entry = ENVIRON["ENTRY"] }
    $0 == key { inside = 1; next }
    /^\[/ { inside = 0 }
    inside {
      name = (entry == "@") ? "@" : "\"" entry "\""
      if (index($0, name "=") == 1) { print substr($0, length(name) + 2); exit }
    }' "$work/$1.reg"
}
has_key() { grep -qxF "[HKEY_CURRENT_USER\\$2]" "$work/$1.reg"; }
# expect NAME KEY ENTRY VALUE
expect()
{
  local got
  got=$(value "$1" "$2" "$3")
  [ "$got" = "$4" ] || fail "HKCU\\$2 $3 is '$got', not '$4'"
}
# The registry's spelling of a string: quoted, backslashes and quotes escaped.
quoted() { printf '"%s"' "$(printf '%s' "$1" | sed 's/\\/\\\\/g; s/"/\\"/g')"; }

extensions=$(sed -n 's/.*<glob pattern="\*\(\.[^"]*\)".*/\1/p' "$root/packaging/vordex-mime.xml")

# install: the silent installer, waited for to the end.
install()
{
  local code=0
  timeout 300 "$wine" "$setup" /S || code=$?
  "$wineserver" -w
  [ "$code" = 0 ] || fail "the installer ended with exit code $code"
}

install
for file in vordex.exe vordex-cli.exe uninstall.exe Qt6Core.dll platforms/qwindows.dll Codes.ini help/index.html; do
  [ -f "$inst/$file" ] || fail "$file is not installed in $inst"
done
[ -f "$startmenu" ] || fail "no Start-menu entry"

echo "== The installed programs"
got=$(timeout 60 "$wine" "$inst/vordex-cli.exe" --version | tr -d '\r' || true)
[ "$got" = "Vordex $version" ] || fail "vordex-cli.exe --version says '$got'"
if [ -n "${DISPLAY:-}" ]; then
  "$wine" "$inst/vordex.exe" >/dev/null 2>&1 &
  window=$!
  for _ in $(seq 60); do
    [ -f "$appdata/Vordex/Codes.ini" ] && break
    sleep 0.5
  done
  sleep 3
  kill -0 "$window" 2>/dev/null || fail "vordex.exe did not keep running"
  [ -f "$appdata/Vordex/Codes.ini" ] || fail "vordex.exe made no working directory with the profiles"
  if command -v import >/dev/null; then
    import -window root "${setup%.exe}-installed.png" 2>/dev/null || true
  fi
  # While it runs, a silent update gives up instead of replacing it.
  code=0
  timeout 120 "$wine" "$setup" /S || code=$?
  [ "$code" != 0 ] || fail "the installer updated a running Vordex"
  kill -0 "$window" 2>/dev/null || fail "the installer stopped the running vordex.exe"
  timeout 30 "$wine" taskkill /im vordex.exe >/dev/null 2>&1 || true
  timeout 30 "$wineserver" -w || { "$wine" taskkill /f /im vordex.exe >/dev/null 2>&1; fail "vordex.exe did not close"; }
  wait "$window" 2>/dev/null || true
else
  echo "(no display: the window is not started)"
fi

echo "== Registry entries"
export_hkcu installed
classes='Software\Classes'
command=$(quoted "\"$win_inst\\vordex.exe\" \"%1\"")
for progid in Vordex.Source Vordex.NcProgram; do
  expect installed "$classes\\$progid\\shell\\open\\command" @ "$command"
  expect installed "$classes\\$progid\\DefaultIcon" @ "$(quoted "$win_inst\\vordex.exe,0")"
done
expect installed "$classes\\Vordex.Source" @ '"Vordex forrásprogram"'
expect installed "$classes\\Vordex.NcProgram" @ '"NC program (G-kód)"'
app="$classes\\Applications\\vordex.exe"
expect installed "$app" FriendlyAppName '"Vordex"'
expect installed "$app\\shell\\open\\command" @ "$command"
for ext in $extensions; do
  progid=Vordex.NcProgram
  [ "$ext" = .vds ] && progid=Vordex.Source
  expect installed "$classes\\$ext\\OpenWithProgids" "$progid" 'hex(0):'
  expect installed "$app\\SupportedTypes" "$ext" '""'
  case $ext in
    .vds | .nc | .ngc) ;;
    *) [ -z "$(value installed "$classes\\$ext" @)" ] || fail "$ext got a default value" ;;
  esac
done
expect installed "$classes\\.vds" @ '"Vordex.Source"'
expect installed "$classes\\.nc" @ '"Other.NcEditor"'
expect installed "$classes\\.nc\\OpenWithProgids" Other.NcEditor '""'
expect installed "$classes\\.ngc" @ '"Other.NcEditor"'
uninstall='Software\Microsoft\Windows\CurrentVersion\Uninstall\Vordex'
expect installed "$uninstall" DisplayName '"Vordex"'
expect installed "$uninstall" DisplayVersion "\"$version\""
expect installed "$uninstall" InstallLocation "$(quoted "$win_inst")"
expect installed "$uninstall" UninstallString "$(quoted "\"$win_inst\\uninstall.exe\"")"
expect installed "$uninstall" QuietUninstallString "$(quoted "\"$win_inst\\uninstall.exe\" /S")"

echo "== A second installation over the first"
# The earlier installation's files are removed first, one by one: a file
# of the user's in the folder stays.
echo "saját" >"$inst/Jegyzet.txt"
install
[ -f "$inst/vordex.exe" ] && [ -f "$inst/uninstall.exe" ] || fail "the second installation left no program"
[ -f "$inst/Jegyzet.txt" ] || fail "the second installation removed the user's file from the program folder"
rm -f "$inst/Jegyzet.txt"
export_hkcu reinstalled
cmp -s <(grep -v '^\[' "$work/installed.reg" | grep -i vordex | sort) \
       <(grep -v '^\[' "$work/reinstalled.reg" | grep -i vordex | sort) \
  || fail "the second installation left other registry entries than the first"

echo "== Uninstaller"
mkdir -p "$appdata/Vordex"
echo "N1 G0 X0" >"$appdata/Vordex/Saját program.nc"
code=0
timeout 120 "$wine" "$inst/uninstall.exe" /S || code=$?
# It copies itself to the temporary folder and goes on from there.
timeout 120 "$wineserver" -w || fail "the uninstaller did not end"
[ "$code" = 0 ] || fail "the uninstaller ended with exit code $code"
[ -e "$inst" ] && fail "the program folder is still there: $(cd "$inst" && find . | head -5 | tr '\n' ' ')"
[ -e "$startmenu" ] && fail "the Start-menu entry is still there"
[ -f "$appdata/Vordex/Saját program.nc" ] || fail "the working directory lost the user's file"
export_hkcu uninstalled
if [ -n "${DISPLAY:-}" ]; then
  [ -f "$appdata/Vordex/Codes.ini" ] || fail "the working directory lost its profiles"
  # The program's own settings stay with the working directory.
  init_dir=$(value installed 'Software\Vordex' InitDir)
  [ -n "$init_dir" ] || fail "vordex.exe wrote no InitDir"
  expect uninstalled 'Software\Vordex' InitDir "$init_dir"
fi
grep -i -n 'Vordex\.\(Source\|NcProgram\)\|Applications\\vordex\.exe\|Uninstall\\Vordex' "$work/uninstalled.reg" \
  && fail "the uninstaller left these registry entries"
has_key uninstalled "$classes\\.vds" && fail "the uninstaller left the key of .vds"
expect uninstalled "$classes\\.nc" @ '"Other.NcEditor"'
expect uninstalled "$classes\\.nc\\OpenWithProgids" Other.NcEditor '""'
expect uninstalled "$classes\\.ngc" @ '"Other.NcEditor"'

echo "Installer step: $((SECONDS - started)) s"
if [ "$failures" -ne 0 ]; then
  echo "The installer failed $failures check(s)."
  exit 1
fi
echo "The installer installs, registers, updates and uninstalls as it should."
