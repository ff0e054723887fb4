#!/usr/bin/env bash
# Runs each parser's libFuzzer target for a while, starting from the broken-file corpora under
# tests/data/broken/. The targets live in the clang sanitizer build (build/sanitize), which
# scripts/test.sh builds whole before calling this; alone, this builds only the targets. A crash
# fails the run, and the input that made it is copied into tests/data/broken/<target>/, so that
# every later run starts from it.
# Usage: scripts/fuzz.sh [SECONDS_PER_TARGET]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

bash scripts/install-deps.sh
bash scripts/configure-sanitize.sh
targets=$(cd fuzz && ls *.cpp | sed 's/\.cpp$//')
cmake --build build/sanitize -j "$(nproc)" --target $(printf 'fuzz_%s ' $targets)

failed=()
for t in $targets; do
  corpus=build/sanitize/fuzz-corpus/$t
  crashes=build/sanitize/fuzz-crashes/$t
  seeds=tests/data/broken/$t
  mkdir -p "$corpus" "$crashes" "$seeds"
  echo "== fuzz_$t for ${seconds}s"
  if ! build/sanitize/bin/fuzz_$t -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=1024 \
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
