#!/bin/bash
# The built lotto49-import on fixtures in a temporary directory: exit codes,
# --help/--version, a real import with atomic replacement and its backups.
set -u
tool="$1"
fixtures="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
check() {  # description, condition...
  local what="$1"
  shift
  if ! "$@"; then
    echo "FAILED: $what"
    failures=$((failures + 1))
  fi
}

"$tool" --help >"$work/help" 2>&1
check "--help exits 0" test $? -eq 0
check "--help shows the usage" grep -q "^Aufruf: lotto49-import" "$work/help"
"$tool" --version >"$work/version" 2>&1
check "--version exits 0" test $? -eq 0
check "--version names the program" grep -q "^lotto49-import [0-9]" "$work/version"
"$tool" --bogus x.csv >/dev/null 2>"$work/usage"
check "a wrong option exits 2" test $? -eq 2
"$tool" "$work/missing.csv" >/dev/null 2>&1
check "a missing archive exits 1" test $? -eq 1

printf 'Lotto-Archiv\nkeine Zahlen hier\n' >"$work/unknown.csv"
"$tool" --dir "$work" --replace "$work/unknown.csv" >/dev/null 2>"$work/err"
check "an archive without any draw exits 1" test $? -eq 1
check "it names the lines it could not read" grep -q "Zeile 2: keine Ziehung" "$work/err"

"$tool" --dir "$work/none" "$fixtures/saturday-header.csv" >/dev/null 2>&1
check "a missing directory exits 1" test $? -eq 1

"$tool" --dir "$work" --replace "$fixtures/saturday-header.csv" >"$work/out" 2>&1
check "a new build exits 0" test $? -eq 0
printf ' 1 11 22 33 44 49 40 \r\n 3  7 18 29 35 41 12 \r\n' >"$work/expected.dat"
check "fsa49.dat holds the Saturday draws" cmp -s "$work/fsa49.dat" "$work/expected.dat"
check "datum.dat holds the newest date" test "$(cat "$work/datum.dat")" = $'04-05-2013\r'
check "the skipped draw is reported" grep -q "27.04.2013 (Zeile 4): keine Zusatzzahl" "$work/out"

printf '20-04-2013\r\n' >"$work/datum.dat"
printf ' 1 11 22 33 44 49 40 \r\n' >"$work/fsa49.dat"
"$tool" --dir "$work" - <"$fixtures/saturday-header.csv" >"$work/out" 2>&1
check "an extension from standard input exits 0" test $? -eq 0
check "the extension appends the newer draw" cmp -s "$work/fsa49.dat" "$work/expected.dat"
check "the backup holds the old file" test "$(cat "$work/fsa49.bak")" = $' 1 11 22 33 44 49 40 \r'
check "datum.bak holds the old date" test "$(cat "$work/datum.bak")" = $'20-04-2013\r'
leftovers=$(find "$work" -name '.*tmp*' | wc -l)
check "no temporary file is left" test "$leftovers" -eq 0

if [ "$failures" -ne 0 ]; then
  cat "$work/out"
  exit 1
fi
echo "all checks passed"
