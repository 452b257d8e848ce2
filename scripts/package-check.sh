#!/usr/bin/env bash
# The Debian package of a build: made with cpack, its files and control
# fields checked, the desktop entry, the MIME types and the manual page
# validated, then the programs of an unpacked copy run: vordex-cli does a
# job with the shipped profiles, and the desktop program starts offscreen
# and sets up its working directory from the shipped files (it has no option
# to quit: still running a few seconds later is success, and it is ended).
#
#   scripts/package-check.sh BUILD_DIR     (a build with the GUI, built)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:?usage: $0 BUILD_DIR}")

echo "== Debian package"
rm -f "$build"/vordex_*.deb
if ! (cd "$build" && cpack -G DEB >"$build/cpack.log" 2>&1); then
  cat "$build/cpack.log"
  exit 1
fi
debs=("$build"/vordex_*.deb)
deb=${debs[0]}
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail()
{
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# The files, as dpkg-deb lists them ("./usr/bin/vordex").
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./||' >"$work/contents"
expected=(
  usr/bin/vordex usr/bin/vordex-cli
  usr/share/applications/vordex.desktop
  usr/share/icons/hicolor/scalable/apps/vordex.svg
  usr/share/icons/hicolor/48x48/apps/vordex.png
  usr/share/mime/packages/vordex.xml
  usr/share/man/man1/vordex-cli.1.gz
  usr/lib/systemd/user/vordex-dnc.service
  usr/share/vordex/Codes.ini usr/share/vordex/Seq.ini usr/share/vordex/RS232.ini
)
for page in "$root"/dist/help/*; do
  expected+=("usr/share/vordex/help/$(basename "$page")")
done
for file in "${expected[@]}"; do
  grep -qxF "$file" "$work/contents" || fail "not in the package: /$file"
done

# Control fields.
field() { dpkg-deb -f "$deb" "$1"; }
version=$("$build/bin/vordex-cli" version | sed 's/^Vordex //')
[ "$(field Package)" = vordex ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), the program says $version"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"
echo "Depends: $(field Depends)"
# One package name a line, without versions and alternatives.
field Depends | tr ',|' '\n\n' | sed 's/(.*)//; s/ //g; /^$/d' >"$work/depends"
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 qt6-qpa-plugins \
               qt6-translations-l10n fonts-liberation fonts-dejavu-core libqscintilla2-qt6-15; do
  grep -qxF "$package" "$work/depends" || fail "Depends lacks $package"
done

dpkg-deb -x "$deb" "$work/root"
usr="$work/root/usr"

echo "== Desktop entry, MIME types, manual page"
desktop-file-validate "$usr/share/applications/vordex.desktop" >"$work/desktop.log" 2>&1 \
  || { cat "$work/desktop.log"; fail "desktop-file-validate"; }
xmllint --noout "$usr/share/mime/packages/vordex.xml" || fail "xmllint of the MIME types"
# Compiled into a MIME database of its own: the names and extensions the
# desktop entry claims must come out of it.
mkdir -p "$work/mime/packages"
cp "$usr/share/mime/packages/vordex.xml" "$work/mime/packages/"
XDG_DATA_HOME="$work" update-mime-database "$work/mime" >"$work/mime.log" 2>&1 || { cat "$work/mime.log"; fail "update-mime-database"; }
[ -s "$work/mime.log" ] && { cat "$work/mime.log"; fail "update-mime-database complained"; }
for glob in text/x-vordex-source:\*.vds text/x-gcode:\*.nc text/x-gcode:\*.nct text/x-gcode:\*.vdo; do
  grep -qF ":$glob" "$work/mime/globs2" || fail "MIME database lacks $glob"
done
claimed=$(sed -n 's/^MimeType=//p' "$usr/share/applications/vordex.desktop" | tr ';' '\n' | sed '/^$/d')
for type in $claimed; do
  grep -qxF "$type" "$work/mime/types" || fail "the desktop entry claims $type, which the MIME file does not declare"
done
grep -q '^Exec=vordex %f$' "$usr/share/applications/vordex.desktop" || fail "Exec is not 'vordex %f'"
# The manual page: no warnings from groff, and every command and option of
# the program's own help in it.
zcat "$usr/share/man/man1/vordex-cli.1.gz" >"$work/vordex-cli.1"
LC_ALL=C.UTF-8 groff -k -man -Tutf8 -ww -P-cbou "$work/vordex-cli.1" >"$work/man.txt" 2>"$work/man.log" \
  || fail "groff failed"
[ -s "$work/man.log" ] && { cat "$work/man.log"; fail "groff warns about the manual page"; }
"$usr/bin/vordex-cli" --help >"$work/help.txt"
for word in $(sed -n 's/^  \([a-z]\+\) .*/\1/p' "$work/help.txt") $(grep -o -- '--[a-z-]\+' "$work/help.txt" | sort -u); do
  grep -qF -- "$word" "$work/man.txt" || fail "the manual page does not mention $word"
done

echo "== The unpacked programs"
# A home of their own, and nothing beside the binaries: the shipped files
# must come from usr/share/vordex.
export HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_CONFIG_HOME="$work/home/config"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
cmp -s "$work/help.txt" <("$build/bin/vordex-cli" --help) || fail "vordex-cli --help differs from the build's"
[ "$("$usr/bin/vordex-cli" calc --decimals 4 "sin(30)*(3+4)")" = "$("$build/bin/vordex-cli" calc --decimals 4 "sin(30)*(3+4)")" ] \
  || fail "vordex-cli calc differs from the build's"
for side in unpacked build; do
  mkdir -p "$work/$side"
  cp -r "$root/examples/maro/." "$work/$side/"
done
"$usr/bin/vordex-cli" process "$work/unpacked/alkatresz.vds" >/dev/null 2>"$work/process.log" \
  || { cat "$work/process.log"; fail "the unpacked vordex-cli did not process the example"; }
# The build's copy takes the profiles beside it: the same shipped files.
(unset XDG_DATA_HOME XDG_CONFIG_HOME; HOME="$work/home-build"; mkdir -p "$HOME"
 "$build/bin/vordex-cli" process "$work/build/alkatresz.vds" >/dev/null)
cmp -s "$work/unpacked/alkatresz.nc" "$work/build/alkatresz.nc" \
  || fail "the unpacked vordex-cli wrote another NC program than the build's"

# The desktop program with a file to open, as a double click starts it: its
# first start sets up the working directory from usr/share/vordex; a few
# seconds later it must still be running (then it is ended here).
QT_QPA_PLATFORM=offscreen "$usr/bin/vordex" t 4 "$work/unpacked/alkatresz.nc" >"$work/gui.log" 2>&1 &
gui=$!
trap 'kill "$gui" 2>/dev/null || true; rm -rf "$work"' EXIT
set_up()
{
  for file in Codes.ini Seq.ini RS232.ini; do
    [ -f "$XDG_DATA_HOME/Vordex/$file" ] || return 1
  done
}
for _ in $(seq 600); do  # at most a minute on a busy machine
  if set_up || ! kill -0 "$gui" 2>/dev/null; then
    break
  fi
  sleep 0.1
done
sleep 3
if kill -0 "$gui" 2>/dev/null; then
  kill "$gui"
  wait "$gui" 2>/dev/null || true
else
  code=0
  wait "$gui" || code=$?
  cat "$work/gui.log"
  fail "the unpacked vordex ended by itself, exit code $code"
fi
for file in Codes.ini Seq.ini RS232.ini; do
  cmp -s "$usr/share/vordex/$file" "$XDG_DATA_HOME/Vordex/$file" \
    || fail "the unpacked vordex did not set up $file in its working directory from usr/share/vordex"
done

if [ "$failures" -ne 0 ]; then
  echo "The package failed $failures check(s)."
  exit 1
fi
echo "The package holds what it should, and its programs run from an unpacked copy."
