#!/usr/bin/env bash
# clang-tidy over every source in src/ with the checked-in configuration.
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/dev}
[ -f "$build/compile_commands.json" ] || cmake --preset dev >/dev/null
status=0
out=$(git ls-files 'src/*.cpp' | grep -v '_test\.cpp$' |
  xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet --extra-arg=-Wno-unknown-warning-option 2>&1) || status=$?
printf '%s\n' "$out" | grep -v -E '^[0-9]+ warnings? generated\.$' || true
if [ $status -ne 0 ]; then echo "clang-tidy: findings above"; exit 1; fi
echo "clang-tidy: clean"
