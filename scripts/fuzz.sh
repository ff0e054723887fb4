#!/usr/bin/env bash
# Builds the parsers' libFuzzer targets with clang and runs each for a while, starting from the
# broken-file corpora under tests/data/broken/. Usage: scripts/fuzz.sh [SECONDS_PER_TARGET]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

bash scripts/install-deps.sh
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVLT_FUZZ=ON -DVLT_SANITIZE=ON \
  -DVLT_BENCHMARKS=OFF -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
targets=$(cd fuzz && ls *.cpp | sed 's/\.cpp$//')
cmake --build build/fuzz -j "$(nproc)" --target $(printf 'fuzz_%s ' $targets)

for t in $targets; do
  corpus=build/fuzz/corpus/$t
  mkdir -p "$corpus"
  seeds=tests/data/broken/$t
  echo "== fuzz_$t for ${seconds}s"
  build/fuzz/bin/fuzz_$t -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=1024 \
    "$corpus" $( [ -d "$seeds" ] && echo "$seeds" )
done
