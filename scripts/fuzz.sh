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

# One target a core at a time, each logging to its own file, shown when it ends.
fuzz_one() {
  local t=$1
  local corpus=build/sanitize/fuzz-corpus/$t crashes=build/sanitize/fuzz-crashes/$t seeds=tests/data/broken/$t
  mkdir -p "$corpus" "$crashes" "$seeds"
  local status=0
  build/sanitize/bin/fuzz_$t -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=1024 \
    -artifact_prefix="$crashes/" "$corpus" "$seeds" >"build/sanitize/fuzz-$t.log" 2>&1 || status=$?
  echo "$status" >"build/sanitize/fuzz-$t.status"
}

for t in $targets; do
  while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do wait -n; done
  echo "== fuzz_$t for ${seconds}s"
  fuzz_one "$t" &
done
wait

failed=()
for t in $targets; do
  echo "== fuzz_$t"
  tail -n 3 "build/sanitize/fuzz-$t.log"
  [ "$(cat "build/sanitize/fuzz-$t.status")" -eq 0 ] && continue
  failed+=("$t")
  cat "build/sanitize/fuzz-$t.log"
  for input in "build/sanitize/fuzz-crashes/$t"/*; do
    [ -f "$input" ] || continue
    cp "$input" "tests/data/broken/$t/$(basename "$input")"
    echo "fuzz_$t: kept $(basename "$input") in tests/data/broken/$t"
  done
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found crashes in: ${failed[*]}" >&2
  exit 1
fi
