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
for file in fsa49.ini datum.ini fsa49.sz fsa49.zd quoten.dat mittwoch/fmi49.ini mittwoch/datum.ini mittwoch/fmi49.sz \
            mittwoch/fmi49.zd mittwoch/quoten.dat; do
  cmp -s "$out/$file" "$src/data/$file" || { echo "FAILED: data/$file differs from the import of the archives"; failures=$((failures + 1)); }
done
[ "$(head -c 10 "$src/data/datum.ini")" = 27-12-2025 ] || { echo "FAILED: data/datum.ini"; failures=$((failures + 1)); }
[ "$(head -c 10 "$src/data/mittwoch/datum.ini")" = 31-12-2025 ] || { echo "FAILED: data/mittwoch/datum.ini"; failures=$((failures + 1)); }
# make run's directory gets the real pair; one left with the untouched
# invented history of an older checkout gets it too; one where draws were
# added to the invented history is left alone, and the user told.
run="$out/run"
bash "$src/scripts/seed-run-dir.sh" "$run" >/dev/null
cmp -s "$run/fsa49.dat" "$src/data/fsa49.ini" && cmp -s "$run/fsa49.sz" "$src/data/fsa49.sz" &&
  cmp -s "$run/fsa49.zd" "$src/data/fsa49.zd" && cmp -s "$run/quoten.dat" "$src/data/quoten.dat" ||
  { echo "FAILED: seed-run-dir.sh did not seed the real pair"; failures=$((failures + 1)); }
invented="$src/tests/fixtures/erfunden"
rm -rf "$run" && mkdir "$run" && cp "$invented/fsa49.ini" "$run/fsa49.dat" && cp "$invented/datum.ini" "$run/datum.dat"
bash "$src/scripts/seed-run-dir.sh" "$run" >/dev/null
cmp -s "$run/fsa49.dat" "$src/data/fsa49.ini" && cmp -s "$run/datum.dat" "$src/data/datum.ini" ||
  { echo "FAILED: the untouched invented history was not replaced"; failures=$((failures + 1)); }
rm -rf "$run" && mkdir "$run" && { cat "$invented/fsa49.ini"; printf ' 1  2  3  4  5  6  7 \r\n'; } >"$run/fsa49.dat"
cp "$run/fsa49.dat" "$out/extended" && printf '07-03-2027\r\n' >"$run/datum.dat"
bash "$src/scripts/seed-run-dir.sh" "$run" 2>"$out/err" >/dev/null
cmp -s "$run/fsa49.dat" "$out/extended" && grep -q "erfunden" "$out/err" ||
  { echo "FAILED: an extended invented history was changed or not named"; failures=$((failures + 1)); }
[ "$failures" -eq 0 ] && echo "initial pairs are the archives' draws"
exit "$failures"
