#!/usr/bin/env bash
# Installs what is missing, then builds everything scripts/run.sh leaves out (the tests, the
# benchmarks, the control gallery) and runs every test twice: a normal build and an
# AddressSanitizer + UndefinedBehaviorSanitizer build. The normal build's tests also make the
# Debian package and run it unpacked.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

jobs=$(nproc)
run_suite() {
  local dir=$1; shift
  echo "== build ${dir}"
  cmake -S . -B "${dir}" -G Ninja "$@" >/dev/null
  cmake --build "${dir}" -j "${jobs}"
  echo "== test ${dir}"
  ctest --test-dir "${dir}" --output-on-failure -j "${jobs}"
}

run_suite build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  run_suite build/sanitize -DCMAKE_BUILD_TYPE=Debug -DVLT_SANITIZE=ON
