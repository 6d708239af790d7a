#!/usr/bin/env bash
# Prepares the working directory of `make run`: on first use it gets the
# shipped initial pair of real Saturday draws (data/, see data/README.md) as
# evaluation file, date file, Superzahl file, the date of each draw, the
# payouts, backups and initial pair.
set -euo pipefail
dir=${1:-run}
top=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$dir"
# A run/ seeded by an older checkout holds the invented history of the tests;
# untouched, it is replaced by the real draws, else the user is told.
invented=$top/tests/fixtures/erfunden/fsa49.ini
if [ -f "$dir/fsa49.dat" ] && [ -f "$invented" ]; then
  if cmp -s "$dir/fsa49.dat" "$invented"; then
    echo "seed-run-dir: $dir held the invented history (erfunden); it now holds the real draws"
    rm -f "$dir"/fsa49.dat "$dir"/fsa49.bak "$dir"/fsa49.ini "$dir"/fsa49.sz "$dir"/fsa49.zd "$dir"/datum.dat "$dir"/datum.bak "$dir"/datum.ini
  elif cmp -s <(head -c "$(stat -c %s "$invented")" "$dir/fsa49.dat") "$invented"; then
    echo "seed-run-dir: $dir/fsa49.dat extends the invented history (erfunden), not real draws;" \
         "for the real ones: rm -r $dir" >&2
  fi
fi
for f in fsa49.ini datum.ini; do
  [ -e "$dir/$f" ] || cp "$top/data/$f" "$dir/$f"
done
[ -e "$dir/fsa49.dat" ] || cp "$top/data/fsa49.ini" "$dir/fsa49.dat"
[ -e "$dir/fsa49.sz" ] || cp "$top/data/fsa49.sz" "$dir/fsa49.sz"
[ -e "$dir/fsa49.zd" ] || cp "$top/data/fsa49.zd" "$dir/fsa49.zd"
[ -e "$dir/quoten.dat" ] || cp "$top/data/quoten.dat" "$dir/quoten.dat"
[ -e "$dir/datum.dat" ] || cp "$top/data/datum.ini" "$dir/datum.dat"
[ -e "$dir/fsa49.bak" ] || cp "$top/data/fsa49.ini" "$dir/fsa49.bak"
[ -e "$dir/datum.bak" ] || cp "$top/data/datum.ini" "$dir/datum.bak"
exit 0
