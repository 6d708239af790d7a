#!/usr/bin/env bash
# Builds the initial pairs in data/ from the archives of real draws in
# ../shared/data with the built lotto49-import: every Saturday draw since
# 1965 (data/fsa49.ini, datum.ini, fsa49.sz, the date of each draw in
# fsa49.zd and the payouts since May 2013 in quoten.dat) and every Wednesday
# draw since June 1986 (the same in data/mittwoch/ with fmi49.*), to the end
# of 2025. Usage: scripts/build-initial-pairs.sh [BUILD_DIR [OUT_DIR]]
# (default build/dev and data/).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
tool=${1:-$top/build/dev}/tools/lotto49-import
archives=${LOTTO49_SHARED_DATA:-$top/../shared/data}
data=${2:-$top/data}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for edition in sa mi; do
  if [ "$edition" = sa ]; then name=fsa49 out=$data; else name=fmi49 out=$data/mittwoch; fi
  mkdir -p "$work/$edition" "$out"
  "$tool" --dir "$work/$edition" --edition "$edition" --replace "$archives/lotto-6aus49-1955-2013.csv" | tail -n 1
  "$tool" --dir "$work/$edition" --edition "$edition" "$archives/lotto-6aus49-2013-2025.csv" | tail -n 1
  "$tool" --dir "$work/$edition" --edition "$edition" --quoten "$archives/lotto-6aus49-quoten-2013-2025.csv" | tail -n 1
  cp "$work/$edition/$name.dat" "$out/$name.ini"
  cp "$work/$edition/$name.sz" "$out/$name.sz"
  cp "$work/$edition/$name.zd" "$out/$name.zd"
  cp "$work/$edition/quoten.dat" "$out/quoten.dat"
  cp "$work/$edition/datum.dat" "$out/datum.ini"
done
