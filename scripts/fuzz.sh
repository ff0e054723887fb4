#!/usr/bin/env bash
# Builds the parsers' libFuzzer targets with clang and runs each for a while, starting from the
# broken-file corpora under tests/data/broken/. A crash fails the run, and the input that made
# it is copied into tests/data/broken/<target>/, so that every later run starts from it.
# Usage: scripts/fuzz.sh [SECONDS_PER_TARGET]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

bash scripts/install-deps.sh
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVLT_FUZZ=ON -DVLT_SANITIZE=ON \
  -DVLT_BENCHMARKS=OFF -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
targets=$(cd fuzz && ls *.cpp | sed 's/\.cpp$//')
cmake --build build/fuzz -j "$(nproc)" --target $(printf 'fuzz_%s ' $targets)

failed=()
for t in $targets; do
  corpus=build/fuzz/corpus/$t
  crashes=build/fuzz/crashes/$t
  seeds=tests/data/broken/$t
  mkdir -p "$corpus" "$crashes" "$seeds"
  echo "== fuzz_$t for ${seconds}s"
  if ! build/fuzz/bin/fuzz_$t -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=1024 \
      -artifact_prefix="$crashes/" "$corpus" "$seeds"; then
    failed+=("$t")
    for input in "$crashes"/*; do
      [ -f "$input" ] || continue
      cp "$input" "$seeds/$(basename "$input")"
      echo "fuzz_$t: kept $(basename "$input") in $seeds"
    done
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found crashes in: ${failed[*]}" >&2
  exit 1
fi
