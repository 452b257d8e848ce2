#!/usr/bin/env bash
# Installs what is missing, builds Vordex and starts it. Arguments are passed
# to the program (for example: ./scripts/run.sh r Tornado t 4).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

"$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORDEX_BUILD_TESTS=OFF >/dev/null
cmake --build "$root/build/release" --target vordex vordex-cli vordex_dist

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Nincs grafikus kijelző: a Vordex egy virtuális X kijelzőn (xvfb-run) indul." >&2
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$root/build/release/bin/vordex" "$@"
fi
exec "$root/build/release/bin/vordex" "$@"
