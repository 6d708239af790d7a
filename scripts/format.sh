#!/usr/bin/env bash
# The house format: every C and C++ file git tracks, formatted with the
# checked-in .clang-format. `format.sh` rewrites the files in place;
# `format.sh --check` changes nothing and fails naming each file that differs.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.c')
if [ "${1:-}" = "--check" ]; then
  report=$(mktemp)
  trap 'rm -f "$report"' EXIT
  if clang-format --dry-run -Werror "${files[@]}" 2>"$report"; then
    echo "clang-format: all ${#files[@]} files in the house format"
    exit 0
  fi
  grep -o '^[^:]*\.\(cpp\|h\|c\):' "$report" | sort -u | sed 's/:$//; s/^/  /'
  echo "clang-format: the files above differ from .clang-format (make format applies it)"
  exit 1
fi
clang-format -i "${files[@]}"
echo "clang-format: ${#files[@]} files formatted"
