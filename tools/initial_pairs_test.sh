#!/bin/bash
# The initial pairs in data/ are what lotto49-import builds from the shared
# archives of real draws: rebuilt into a temporary directory, every byte is
# the same.
set -u
build="$1"
src="$2"
archives="${LOTTO49_SHARED_DATA:-}"
if [ -z "$archives" ] || [ ! -f "$archives/lotto-6aus49-1955-2013.csv" ]; then
  echo "SKIP: LOTTO49_SHARED_DATA has no archives of real draws (../shared/data)"
  exit 77
fi
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
bash "$src/scripts/build-initial-pairs.sh" "$build" "$out" >/dev/null || { echo "FAILED: build-initial-pairs.sh"; exit 1; }
failures=0
for file in fsa49.ini datum.ini fsa49.sz mittwoch/fmi49.ini mittwoch/datum.ini mittwoch/fmi49.sz; do
  cmp -s "$out/$file" "$src/data/$file" || { echo "FAILED: data/$file differs from the import of the archives"; failures=$((failures + 1)); }
done
[ "$(head -c 10 "$src/data/datum.ini")" = 27-12-2025 ] || { echo "FAILED: data/datum.ini"; failures=$((failures + 1)); }
[ "$(head -c 10 "$src/data/mittwoch/datum.ini")" = 31-12-2025 ] || { echo "FAILED: data/mittwoch/datum.ini"; failures=$((failures + 1)); }
[ "$failures" -eq 0 ] && echo "initial pairs are the archives' draws"
exit "$failures"
