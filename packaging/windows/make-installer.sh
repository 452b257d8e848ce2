#!/usr/bin/env bash
# Makes the Windows installer from the portable folder, with makensis (Debian
# package nsis): every file of the folder goes in, the file types come from
# packaging/vordex-mime.xml (the ones the Linux package registers), the
# version from the project.
#
#   packaging/windows/make-installer.sh FOLDER OUTPUT.exe
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
[ $# -eq 2 ] || { echo "usage: $0 FOLDER OUTPUT.exe" >&2; exit 2; }
folder=$(realpath "$1")
output=$(realpath -m "$2")
[ -f "$folder/vordex.exe" ] || { echo "$0: $folder has no vordex.exe" >&2; exit 1; }
command -v makensis >/dev/null || { echo "$0: makensis is missing (Debian package nsis)" >&2; exit 1; }

version=$(sed -n 's/^project(Vordex VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
[ -n "$version" ] || { echo "$0: no project version in CMakeLists.txt" >&2; exit 1; }
version4=$version
while [ "$(tr -cd . <<<"$version4" | wc -c)" -lt 3 ]; do version4=$version4.0; done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A name for NSIS: Windows separators, "$" doubled.
nsis_name() { sed 's|/|\\|g; s|\$|$$|g'; }

# The file types: "PROGID DESCRIPTION" once per type, "PROGID EXTENSION"
# once per extension.
awk -v out="$work/types" '
  /<mime-type / { match($0, /type="[^"]*"/); type = substr($0, RSTART + 6, RLENGTH - 7); next }
  /<comment xml:lang="hu">/ { sub(/.*<comment xml:lang="hu">/, ""); sub(/<\/comment>.*/, ""); print "type", type, $0 > out; next }
  /<glob pattern="\*\./ { match($0, /pattern="\*[^"]*"/); print "ext", type, substr($0, RSTART + 10, RLENGTH - 11) > out }
' "$root/packaging/vordex-mime.xml"
progid()
{
  case $1 in
    text/x-vordex-source) echo Vordex.Source ;;
    text/x-gcode) echo Vordex.NcProgram ;;
    *) echo "$0: no ProgID for $1" >&2; exit 1 ;;
  esac
}
: >"$work/associate.nsh"
: >"$work/unassociate.nsh"
while read -r kind type rest; do
  id=$(progid "$type")
  if [ "$kind" = type ]; then
    echo "!insertmacro ProgId \"$id\" \"$rest\"" >>"$work/associate.nsh"
    echo "DeleteRegKey HKCU \"\${CLASSES}\\$id\"" >>"$work/unassociate.nsh"
  else
    echo "!insertmacro Associate \"$rest\" \"$id\"" >>"$work/associate.nsh"
    echo "!insertmacro Unassociate \"$rest\" \"$id\"" >>"$work/unassociate.nsh"
  fi
done <"$work/types"
grep -q '"\.vds" "Vordex\.Source"' "$work/associate.nsh" || { echo "$0: the MIME file lacks *.vds" >&2; exit 1; }

# What the uninstaller removes: the folder's files, then its folders,
# deepest first.
(cd "$folder" && find . -type f | sed 's|^\./||' | LC_ALL=C sort | nsis_name \
   | sed 's|.*|Delete "$INSTDIR\\&"|') >"$work/uninstall-files.nsh"
(cd "$folder" && find . -mindepth 1 -type d | sed 's|^\./||' | LC_ALL=C sort -r | nsis_name \
   | sed 's|.*|RMDir "$INSTDIR\\&"|') >>"$work/uninstall-files.nsh"

defines=(
  "-DVERSION=$version" "-DVERSION4=$version4" "-DSOURCE_DIR=$folder" "-DOUTFILE=$output"
  "-DGENERATED=$work" "-DSIZE_KB=$(du -sk "$folder" | cut -f1)"
)
# The program's icon, drawn from the Linux icon the way the program's own is.
cmake -DSVG="$root/packaging/vordex.svg" -DICO="$work/vordex.ico" -DRSVG="$(command -v rsvg-convert)" \
      -DICOTOOL="$(command -v icotool)" -P "$root/packaging/windows/MakeIcon.cmake"
defines+=("-DICON=$work/vordex.ico")

mkdir -p "$(dirname "$output")"
echo "Telepítő: $output (Vordex $version, $(find "$folder" -type f | wc -l) fájl)" >&2
makensis -V2 -WX -NOCD "${defines[@]}" "$here/vordex.nsi" >&2
