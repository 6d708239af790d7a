#!/usr/bin/env bash
# lotto49-tickets as a script calls it: --help, a wrong call, a directory
# without tickets, and a real check in both forms.
set -u
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
check() {
  local what=$1
  shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}

"$tool" --help >"$work/help" 2>&1
check "--help exits 0" test $? -eq 0
check "--help shows the usage" grep -q "^Aufruf: lotto49-tickets" "$work/help"

"$tool" --frobnicate >"$work/out" 2>"$work/err"
check "a wrong call exits 1" test $? -eq 1
check "a wrong call says why" grep -q "unbekannte Option --frobnicate" "$work/err"

mkdir "$work/dir"
printf ' 5  7 11 21 22 48 99 \r\n' >"$work/dir/fsa49.dat"
printf ' 8 \r\n' >"$work/dir/fsa49.sz"
printf '04-05-2013\r\n' >"$work/dir/fsa49.zd"
"$tool" --dir "$work/dir" >"$work/out" 2>"$work/err"
check "no tickets exits 1" test $? -eq 1
check "no tickets names the file" grep -q "scheine.dat: keine Tippscheine" "$work/err"

printf '04-05-2013;14245792,70;773476,00;7206,20;2465,00;138,20;32,90;16,20;8,70;5,00\r\n' >"$work/dir/quoten.dat"
printf 'LOTTO49 SCHEINE 1\r\nSCHEIN A\r\nTAGE SA\r\nAB 04-05-2013\r\nWOCHEN 1\r\nLOSNR 0000008\r\nART NORMAL\r\nFELD 5 7 11 30 40 41\r\nENDE\r\n' \
  >"$work/dir/scheine.dat"
before=$(ls -la "$work/dir" | md5sum)
"$tool" --dir "$work/dir" >"$work/out" 2>"$work/err"
check "a check exits 0" test $? -eq 0
check "the German report shows the win" grep -q "Gewinn 16,20 EUR" "$work/out"
"$tool" --dir "$work/dir" --csv >"$work/csv" 2>"$work/err"
check "--csv exits 0" test $? -eq 0
check "--csv gives a header and two rows" test "$(wc -l <"$work/csv")" -eq 3
check "--csv row" grep -q "^A;1;1;1.00;0.00;16.20;15.20;" "$work/csv"
check "nothing written but the lock" test "$(ls "$work/dir" | sort | tr '\n' ' ')" = "fsa49.dat fsa49.sz fsa49.zd quoten.dat scheine.dat "

# A journal that names a file the program never writes is set aside, and
# said on the error output; the rows of --csv stay as they were.
printf 'planted' >"$work/dir/.notes.txt.tmp-1-1"
printf 'lotto49 journal 1\n1\n7 0 18:.notes.txt.tmp-1-1 9:notes.txt\n' >"$work/dir/.lotto49.journal"
"$tool" --dir "$work/dir" --csv >"$work/csv2" 2>"$work/err"
check "--csv after a foreign journal exits 0" test $? -eq 0
check "the set-aside journal is named" grep -q "lotto49-tickets: .lotto49.journal abgelehnt" "$work/err"
check "--csv rows unchanged by the journal" cmp -s "$work/csv" "$work/csv2"
check "the journal is kept aside" test -f "$work/dir/.lotto49.journal.abgelehnt"

[ "$failures" -eq 0 ]
