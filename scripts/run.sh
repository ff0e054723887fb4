#!/usr/bin/env bash
# Installs what is missing, builds what the product needs (no tests), and starts the host: a
# window when a display exists, else a short headless demo that writes a screenshot. Extra
# arguments go to the host.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release -j "$(nproc)" --target product

host=build/release/bin/veltrand-host
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$host" "$@"
fi
shot="${PWD}/build/screenshot.png"
# The demo shows this folder's file system as a storage card, so the gauge has a row to draw.
"$host" --headless --card "Storage Card=${PWD}" --script demo/quickstart.script --snapshot "$shot" "$@"
echo "No display found: ran the headless demo. Screenshot: $shot"
