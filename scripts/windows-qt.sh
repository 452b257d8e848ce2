#!/usr/bin/env bash
# Qt 6 (qtbase) and QScintilla for 64-bit Windows, cross-built on Debian 12
# with mingw-w64 (posix threads) from Debian's own source packages, and kept
# in a cache outside the build tree so that a machine builds them only once:
#
#   ${XDG_CACHE_HOME:-~/.cache}/vordex/<versions and options>/qt
#
# The Qt prefix (QScintilla installed into it) is the last line written to
# stdout; what the script is doing goes to stderr. A second run finds the
# cache and returns at once. Nothing is taken for the cache before it is
# complete: the build installs into "<name>.partial", renamed when done.
#
#   scripts/windows-qt.sh            build (or find) and print the prefix
#   scripts/windows-qt.sh --print    only print where the prefix would be
#
# VORDEX_JOBS sets the number of parallel build jobs (default: every core).
set -euo pipefail

qt_source=qt6-base
qsci_source=qscintilla2
qsci_version=2.13.3+dfsg-3
# The host tools (moc, rcc, uic, qmake) come from Debian's Qt, so the Windows
# Qt is built from the very same source version.
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
jobs=${VORDEX_JOBS:-$(nproc)}

cxx=x86_64-w64-mingw32-g++-posix
cc=x86_64-w64-mingw32-gcc-posix
triplet=x86_64-w64-mingw32
gcc_major=$($cxx -dumpversion 2>/dev/null | cut -d. -f1 | cut -d- -f1 || true)

# The configure options of qtbase. Changing any of them (or the versions)
# names a different cache folder, so an old build is never reused by mistake.
# OpenGL stays on (desktop): without it the Windows platform plugin of 6.4
# does not compile. Accessibility stays on: QScintilla needs QAccessible.
qt_options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DQT_QMAKE_TARGET_MKSPEC=win32-g++
  -DFEATURE_system_zlib=OFF
  -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_doubleconversion=OFF
  -DINPUT_libpng=qt
  -DINPUT_libjpeg=qt
  -DINPUT_freetype=qt
  -DINPUT_harfbuzz=qt
  -DFEATURE_zstd=OFF
  -DFEATURE_sql=OFF
  -DFEATURE_dbus=OFF
  -DFEATURE_vulkan=OFF
  -DFEATURE_tabletevent=OFF
  -DFEATURE_openssl=OFF
  -DFEATURE_schannel=ON
  -DINPUT_opengl=desktop
  -DFEATURE_accessibility=ON
  -DFEATURE_androiddeployqt=OFF
)

say() { echo "== $*" >&2; }
fail() { echo "windows-qt: $*" >&2; exit 1; }

[ -n "$qt_version" ] || fail "Debian's Qt is missing (apt-get install qt6-base-dev qt6-base-dev-tools)"
[ -n "$gcc_major" ] || fail "$cxx is missing (apt-get install g++-mingw-w64-x86-64-posix)"

upstream() { local v=${1#*:}; v=${v%-*}; echo "${v%+dfsg}"; }
# How the libraries are made beyond the options (stripped, QScintilla with
# qmake); part of the cache's name like the options.
recipe="stripped qscintilla-qmake"
options_hash=$(printf '%s\n' "${qt_options[@]}" "$recipe" | sha256sum | cut -c1-8)
name="qt-$(upstream "$qt_version")_qscintilla-$(upstream "$qsci_version")_mingw${gcc_major}-posix-x86_64_shared-release_${options_hash}"
cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/vordex
final="$cache_root/$name"

if [ "${1:-}" = "--print" ]; then
  echo "$final/qt"
  exit 0
fi

if [ -f "$final/complete" ]; then
  say "Qt and QScintilla for Windows: found in the cache ($final)"
  echo "$final/qt"
  exit 0
fi

for tool in "$cxx" "$cc" $triplet-windres $triplet-ar cmake ninja make; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/deps.sh installs what the build needs)"
done
[ -x /usr/lib/qt6/bin/qmake ] && [ -x /usr/lib/qt6/libexec/moc ] \
  || fail "Debian's Qt host tools are missing (apt-get install qt6-base-dev-tools)"
command -v dpkg-source >/dev/null || fail "dpkg-source is missing (apt-get install dpkg-dev)"

mkdir -p "$cache_root"
# One build at a time per cache; a second caller waits, then finds it done.
exec 9>"$cache_root/$name.lock"
if ! flock -n 9; then
  say "Another run is building $name; waiting for it"
  flock 9
fi
if [ -f "$final/complete" ]; then
  say "Qt and QScintilla for Windows: found in the cache ($final)"
  echo "$final/qt"
  exit 0
fi

partial="$cache_root/$name.partial"
work="$cache_root/$name.work"
prefix="$partial/qt"
# What an interrupted run left behind is never trusted.
rm -rf "$partial" "$work" "$final"
mkdir -p "$prefix" "$work"
log="$work/build.log"
started=$SECONDS

# run STEP COMMAND...: runs COMMAND with its output in the log; on failure
# shows the end of the log and keeps the work folder for a look.
run()
{
  local step=$1
  shift
  echo "--- $step: $*" >>"$log"
  if ! "$@" >>"$log" 2>&1; then
    tail -n 40 "$log" >&2
    fail "$step failed; the whole log: $log"
  fi
}

# The sources from the Debian 12 archive, through an apt state of our own:
# the system's sources and package lists are left as they are.
downloads="$cache_root/sources"
apt_state="$cache_root/apt"
mkdir -p "$downloads" "$apt_state/lists/partial" "$apt_state/cache/archives/partial" "$apt_state/sources.list.d"
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main" \
  >"$apt_state/sources.list"
apt_options=(
  -o Dir::Etc::sourcelist="$apt_state/sources.list"
  -o Dir::Etc::sourceparts="$apt_state/sources.list.d"
  -o Dir::State::Lists="$apt_state/lists"
  -o Dir::Cache="$apt_state/cache"
  -o APT::Sandbox::User="$(id -un)"
)
qt_dsc="$downloads/${qt_source}_${qt_version#*:}.dsc"
qsci_dsc="$downloads/${qsci_source}_${qsci_version#*:}.dsc"
if [ ! -f "$qt_dsc" ] || [ ! -f "$qsci_dsc" ]; then
  say "Fetching the source packages $qt_source $qt_version and $qsci_source $qsci_version (Debian 12)"
  run "apt-get update" apt-get "${apt_options[@]}" update
  (cd "$downloads" && run "apt-get source" apt-get "${apt_options[@]}" source --download-only \
    "$qt_source=$qt_version" "$qsci_source=$qsci_version")
fi

say "Unpacking the sources with Debian's patches"
run "dpkg-source" dpkg-source -x "$qt_dsc" "$work/qtbase"
run "dpkg-source" dpkg-source -x "$qsci_dsc" "$work/qscintilla"

# The compilers for Qt's build: mingw-w64 with posix threads. Qt's own
# toolchain file (lib/cmake/Qt6/qt.toolchain.cmake, used by qt-cmake) loads
# this one, so it stays beside the prefix.
toolchain="$partial/mingw-w64-x86_64.cmake"
cat >"$toolchain" <<EOF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(CMAKE_C_COMPILER $cc)
set(CMAKE_CXX_COMPILER $cxx)
set(CMAKE_RC_COMPILER $triplet-windres)
set(CMAKE_FIND_ROOT_PATH /usr/$triplet)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF

say "Configuring qtbase for Windows (log: $log)"
run "qtbase configure" cmake -S "$work/qtbase" -B "$work/qtbase-build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" "${qt_options[@]}"
say "Building qtbase with $jobs jobs (a few minutes on 8 cores, about 15 on 2)"
qt_started=$SECONDS
run "qtbase build" cmake --build "$work/qtbase-build" --parallel "$jobs"
run "qtbase install" cmake --install "$work/qtbase-build" --strip
say "qtbase built in $((SECONDS - qt_started)) s"

# QScintilla with the cross qmake; gcc, g++, ar and the like on PATH are the
# mingw-w64 posix tools. Its qmake feature file goes beside the Windows Qt's
# own (not into Debian's Qt).
say "Building QScintilla for Windows"
qsci_started=$SECONDS
tools="$work/bin"
mkdir -p "$tools"
ln -s "$(command -v $cc)" "$tools/gcc"
ln -s "$(command -v $cxx)" "$tools/g++"
for t in ar ranlib strip objcopy windres nm; do
  ln -s "$(command -v $triplet-$t)" "$tools/$t"
done
(
  export PATH="$tools:$PATH"
  cd "$work/qscintilla/src"
  run "qscintilla qmake" "$prefix/bin/qmake" qscintilla.pro CONFIG+=release \
    -after "features.path=$prefix/mkspecs/features"
  run "qscintilla build" make -j"$jobs"
  run "qscintilla install" make install
)
[ -f "$prefix/lib/libqscintilla2_qt6.a" ] && [ -f "$prefix/include/Qsci/qsciscintilla.h" ] \
  || fail "QScintilla was not installed where expected (see $log)"
# The DLL goes beside Qt's own, where a program's folder takes them from.
[ -f "$prefix/lib/qscintilla2_qt6.dll" ] && mv "$prefix/lib/qscintilla2_qt6.dll" "$prefix/bin/"
[ -f "$prefix/bin/qscintilla2_qt6.dll" ] || fail "qscintilla2_qt6.dll is missing (see $log)"
say "QScintilla built in $((SECONDS - qsci_started)) s"

# Installed files naming the temporary folder are made to name the final one.
grep -rlF --binary-files=without-match "$partial" "$partial" 2>/dev/null \
  | while read -r f; do sed -i "s|$partial|$final|g" "$f"; done

{
  echo "qtbase $qt_version"
  echo "qscintilla $qsci_version"
  echo "compiler $($cxx --version | head -n1)"
  printf 'option %s\n' "${qt_options[@]}"
} >"$partial/complete"
cp "$log" "$partial/build.log"
mv "$partial" "$final"
rm -rf "$work"
say "Qt and QScintilla for Windows ready in $((SECONDS - started)) s: $final ($(du -sh "$final" | cut -f1))"
echo "$final/qt"
