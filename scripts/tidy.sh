#!/usr/bin/env bash
# clang-tidy over every source in src/ with the checked-in configuration.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/dev}
[ -f "$build/compile_commands.json" ] || cmake --preset dev >/dev/null
files=$(git ls-files 'src/*.cpp' | grep -v '_test\.cpp$')
printf '%s\n' $files | xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet --extra-arg=-Wno-unknown-warning-option
echo "clang-tidy: clean"
