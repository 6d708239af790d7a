#!/usr/bin/env bash
# Prepares the working directory of `make run`: on first use it gets the
# shipped initial pair of real Saturday draws (data/, see data/README.md) as
# evaluation file, date file, Superzahl file, backups and initial pair.
set -euo pipefail
dir=${1:-run}
top=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$dir"
for f in fsa49.ini datum.ini; do
  [ -e "$dir/$f" ] || cp "$top/data/$f" "$dir/$f"
done
[ -e "$dir/fsa49.dat" ] || cp "$top/data/fsa49.ini" "$dir/fsa49.dat"
[ -e "$dir/fsa49.sz" ] || cp "$top/data/fsa49.sz" "$dir/fsa49.sz"
[ -e "$dir/datum.dat" ] || cp "$top/data/datum.ini" "$dir/datum.dat"
[ -e "$dir/fsa49.bak" ] || cp "$top/data/fsa49.ini" "$dir/fsa49.bak"
[ -e "$dir/datum.bak" ] || cp "$top/data/datum.ini" "$dir/datum.bak"
exit 0
