#!/usr/bin/env bash
# Installs the Debian 12 packages Vordex needs to build, run and test, when
# any of them is missing. Runs apt-get as root, or through sudo.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-translations-l10n libqscintilla2-qt6-dev
  fonts-liberation
  libgtest-dev libgmock-dev googletest
  clang libclang-rt-14-dev
  xvfb xauth
  python3-ezdxf time
  dpkg-dev desktop-file-utils libxml2-utils shared-mime-info groff-base librsvg2-bin
  g++-mingw-w64-x86-64-posix wine64 icoutils zip nsis
  openbox xdotool x11-utils imagemagick locales
  ser2net
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Telepítés: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
else
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
