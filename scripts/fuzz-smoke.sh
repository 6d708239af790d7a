#!/usr/bin/env bash
# Builds the libFuzzer targets (clang) and runs each for a short, bounded time
# on the seed corpus. For a long local run:
#   FUZZ_RUNS=1000000 FUZZ_SECONDS=3600 bash scripts/fuzz-smoke.sh
# (a million executions per target, or an hour, whichever comes first).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-10}
runs=${FUZZ_RUNS:--1}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
status=0
for target in build/fuzz/tests/fuzz/*_fuzz build/fuzz/tools/*_fuzz; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  work=$(mktemp -d)
  cp tests/fuzz/corpus/* "$work/" 2>/dev/null || true
  echo "fuzz: $name for ${seconds}s"
  if ! "$target" -max_total_time="$seconds" -runs="$runs" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "$work" \
      >"build/fuzz/$name.log" 2>&1; then
    echo "fuzz: $name FAILED"; tail -40 "build/fuzz/$name.log"; status=1
  else
    grep -E 'stat::number_of_executed_units' "build/fuzz/$name.log" || true
  fi
  rm -rf "$work"
done
exit $status
