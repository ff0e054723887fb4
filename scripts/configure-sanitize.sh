#!/usr/bin/env bash
# Configures build/sanitize: clang with AddressSanitizer and UndefinedBehaviorSanitizer, holding
# both the tests and the parsers' libFuzzer targets, so that one build serves scripts/test.sh
# and scripts/fuzz.sh. No benchmarks: nothing runs them there. No Wine comparison either: it
# checks that our drawing matches Windows', which the sanitizers do not change, and the release
# build runs it. Arguments go on to cmake.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVLT_SANITIZE=ON -DVLT_FUZZ=ON \
  -DVLT_BENCHMARKS=OFF -DVLT_WINE_COMPARISON=OFF -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "$@" >/dev/null
