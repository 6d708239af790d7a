#!/usr/bin/env bash
# Every test name ctest lists stays short enough that ctest's
# "NNN/NNN Test #NNN: " and the name fit in 80 columns: at most 60
# characters. Names every test that is longer, with its length.
set -euo pipefail
build=${1:?usage: check-test-names.sh BUILD_DIR [CTEST]}
ctest=${2:-ctest}
limit=60

# ctest writes its logs under the directory it lists, even for -N; listing a
# copy of the test files keeps the log of a ctest run that is going on whole
# (skip-reasons.sh reads it afterwards).
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
(cd "$build" && find . -name CTestTestfile.cmake) | while read -r file; do
  mkdir -p "$copy/$(dirname "$file")"
  cp "$build/$file" "$copy/$file"
done

listing=$("$ctest" --test-dir "$copy" -N)
names=$(sed -n 's/^ *Test *#[0-9]*: //p' <<<"$listing")
if [ -z "$names" ]; then
  echo "ctest lists no tests in $build" >&2
  exit 1
fi
long=$(awk -v limit="$limit" 'length($0) > limit { print "  " length($0) " " $0 }' <<<"$names")
if [ -n "$long" ]; then
  echo "Test names longer than $limit characters:"
  echo "$long"
  exit 1
fi
