#!/usr/bin/env bash
# The Windows program, cross-built on Debian with mingw-w64 against the Qt and
# QScintilla of scripts/windows-qt.sh (built there once per machine, then
# taken from its cache), and shipped as:
#
#   build/windows/Vordex-VERSION-win64/      the portable folder
#   build/windows/Vordex-VERSION-win64.zip   the same folder zipped
#   build/windows/Vordex-VERSION-setup.exe   the installer, when
#                                            packaging/windows/make-installer.sh is there
#
# The folder holds vordex.exe and vordex-cli.exe (stripped), exactly the DLLs
# they load and the plugins the window needs (platform, style, TLS), the gcc
# runtime Qt is linked with, Qt's Hungarian texts in translations/, the
# default profiles, port setups and help pages. It runs from any folder.
# Progress goes to stderr; the folder's path is the last line on stdout.
#
# VORDEX_JOBS sets the number of parallel build jobs (default: every core).
# VORDEX_WINDOWS_TREE names a Windows build tree configured already (the test
# command passes the one its tests under wine were built in, so the programs
# are not compiled twice); by default the programs get a tree of their own.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/build/windows"
tree=${VORDEX_WINDOWS_TREE:-$out/cmake}
jobs=${VORDEX_JOBS:-$(nproc)}
triplet=x86_64-w64-mingw32

say() { echo "== $*" >&2; }
fail() { echo "windows-build: $*" >&2; exit 1; }

command -v zip >/dev/null || fail "zip is missing (apt-get install zip)"
command -v icotool >/dev/null || fail "icotool is missing (apt-get install icoutils)"
qm_dir=/usr/share/qt6/translations
[ -f "$qm_dir/qtbase_hu.qm" ] || fail "Qt's Hungarian texts are missing (apt-get install qt6-translations-l10n)"

say "Qt and QScintilla for Windows (scripts/windows-qt.sh)"
qt=$(VORDEX_JOBS=$jobs "$root/scripts/windows-qt.sh" | tail -n 1)
[ -f "$qt/bin/Qt6Core.dll" ] || fail "no Qt for Windows in $qt"

say "Windows programs (mingw-w64) in $tree"
if [ -z "${VORDEX_WINDOWS_TREE:-}" ]; then
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  # RelWithDebInfo: at -O3 GCC 12 warns falsely (-Wrestrict) inside libstdc++.
  cmake -S "$root" -B "$tree" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_PREFIX_PATH="$qt" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORDEX_WERROR=ON \
        -DVORDEX_BUILD_TESTS=OFF "${launcher[@]}" >/dev/null
else
  [ -f "$tree/CMakeCache.txt" ] || fail "$tree is not a configured build tree"
  grep -q "^CMAKE_PREFIX_PATH:.*=$qt\$" "$tree/CMakeCache.txt" || fail "$tree is not built against $qt"
fi
cmake --build "$tree" -j "$jobs" --target vordex vordex-cli vordex_dist >&2

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$tree/CMakeCache.txt")
[ -n "$version" ] || fail "no project version in $tree/CMakeCache.txt"
name="Vordex-$version-win64"
folder="$out/$name"
say "Portable folder $folder"
rm -rf "$folder" "$out/$name.zip"
mkdir -p "$folder"

bin="$tree/bin"
for exe in vordex.exe vordex-cli.exe; do
  "$triplet-strip" -o "$folder/$exe" "$bin/$exe"
done
cp "$bin/Codes.ini" "$bin/Seq.ini" "$bin/RS232.ini" "$folder/"
cp -r "$bin/help" "$folder/help"
mkdir -p "$folder/translations"
# The catalogue the program loads (gui/app/QtTranslation.cpp).
cp "$qm_dir/qtbase_hu.qm" "$folder/translations/"
# Qt's own folders (plugins, translations) are the program's folder wherever
# it is unpacked, never the folders Qt was built for.
printf '[Paths]\r\nPrefix = .\r\n' > "$folder/qt.conf"

# The plugins the window needs: the Windows platform, the native style, and
# TLS through the system's schannel for the directory lookup. Image-format
# plugins are left out: the program shows no pictures of its own. Windows'
# printing is part of Qt6PrintSupport.dll itself.
for plugin in platforms/qwindows.dll styles/qwindowsvistastyle.dll tls/qschannelbackend.dll; do
  mkdir -p "$folder/$(dirname "$plugin")"
  cp "$qt/plugins/$plugin" "$folder/$plugin"
done

# Every DLL the programs and plugins import, followed through the imports of
# those DLLs, taken from Qt or the compiler's runtime; the system's own DLLs
# (KERNEL32.dll and the like) are found in none of these and stay out.
runtime_dirs=("$qt/bin")
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
  found=$("$triplet-g++-posix" -print-file-name="$dll")
  [ -f "$found" ] || found="/usr/$triplet/lib/$dll"
  runtime_dirs+=("$(dirname "$found")")
done
imports() { "$triplet-objdump" -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p'; }
locate_dll() {
  local d
  for d in "${runtime_dirs[@]}"; do
    if [ -f "$d/$1" ]; then
      echo "$d/$1"
      return 0
    fi
  done
  return 0
}
queue=("$folder/vordex.exe" "$folder/vordex-cli.exe" "$folder"/platforms/*.dll "$folder"/styles/*.dll "$folder"/tls/*.dll)
declare -A shipped=()
while [ ${#queue[@]} -gt 0 ]; do
  file=${queue[0]}
  queue=("${queue[@]:1}")
  while read -r dll; do
    [ -n "${shipped[$dll]:-}" ] && continue
    src=$(locate_dll "$dll")
    [ -n "$src" ] || continue
    shipped[$dll]=1
    "$triplet-strip" -o "$folder/$dll" "$src"
    queue+=("$folder/$dll")
  done < <(imports "$file")
done
say "DLLs: $(printf '%s\n' "${!shipped[@]}" | sort | tr '\n' ' ')"

# The window program must not open a console; the command-line tool must.
subsystem() { "$triplet-objdump" -p "$folder/$1" | sed -n 's/^Subsystem[[:space:]]*[0-9a-f]*[[:space:]]*//p'; }
[ "$(subsystem vordex.exe)" = "(Windows GUI)" ] || fail "vordex.exe is not a window program: $(subsystem vordex.exe)"
[ "$(subsystem vordex-cli.exe)" = "(Windows CUI)" ] || fail "vordex-cli.exe is not a console program"
size_mb=$(du -sm "$folder" | cut -f1)
[ "$size_mb" -lt 60 ] || fail "the portable folder has grown to $size_mb MB (limit: 60 MB)"

(cd "$out" && zip -q -r -X "$name.zip" "$name")
say "Zip $out/$name.zip ($(du -sh "$folder" | cut -f1) unpacked, $(du -h "$out/$name.zip" | cut -f1) zipped)"

installer="$root/packaging/windows/make-installer.sh"
if [ -f "$installer" ]; then
  say "Installer $out/Vordex-$version-setup.exe"
  bash "$installer" "$folder" "$out/Vordex-$version-setup.exe" >&2
else
  say "No installer: $installer is not there"
fi
echo "$folder"
