#!/usr/bin/env bash
# Installs what is missing, then builds everything scripts/run.sh leaves out and runs every test
# in two builds: a normal one with gcc (also the benchmarks, the control gallery and the Wine
# comparison; its tests make the Debian package and run it unpacked) and a clang one with
# AddressSanitizer and UndefinedBehaviorSanitizer, which also holds the parsers' fuzz targets:
# each then runs 30 s, one a core at a time. Each step prints how long it took.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

jobs=$(nproc)
timed() {
  local what=$1; shift
  local start=$SECONDS
  echo "== ${what}"
  "$@"
  echo "== ${what}: $((SECONDS - start)) s"
}
quietly() { "$@" >/dev/null; }
build_and_test() {
  local dir=$1
  timed "build ${dir}" cmake --build "${dir}" -j "${jobs}"
  timed "test ${dir}" ctest --test-dir "${dir}" --output-on-failure -j "${jobs}"
}

# A missing Wine or mingw-w64 fails the run rather than skipping the differential GDI test.
timed "configure build/release" quietly cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVLT_REQUIRE_WINE=ON
build_and_test build/release
timed "configure build/sanitize" bash scripts/configure-sanitize.sh
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 build_and_test build/sanitize
timed "fuzz" bash scripts/fuzz.sh 30
