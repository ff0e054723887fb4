#!/usr/bin/env bash
# Installs what is missing, builds the product and makes the Debian package
# build/package/veltrand_<version>_amd64.deb.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release -j "$(nproc)" --target product
cpack --config build/release/CPackConfig.cmake -B build/package >/dev/null
ls build/package/veltrand_*_amd64.deb
