#!/bin/bash
# The built lotto49-import on fixtures in a temporary directory: exit codes,
# --help/--version, a real import with atomic replacement and its backups,
# and hostile input (directories, devices, FIFOs, oversized and binary
# archives), which must be refused at once with a German message.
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
# No control byte but the line end in a file.
printable() { cmp -s "$1" <(tr -d '\000-\011\013-\037\177' <"$1"); }
last_line() { test "$(tail -n 1 "$1")" = "$2"; }

"$tool" --help >"$work/help" 2>&1
check "--help exits 0" test $? -eq 0
check "--help shows the usage" grep -q "^Aufruf: lotto49-import" "$work/help"
"$tool" --version >"$work/version" 2>&1
check "--version exits 0" test $? -eq 0
check "--version names the program" grep -q "^lotto49-import [0-9]" "$work/version"
"$tool" --bogus x.csv >/dev/null 2>"$work/usage"
check "a wrong option exits 2" test $? -eq 2
"$tool" "$work/missing.csv" >/dev/null 2>"$work/err"
check "a missing archive exits 1" test $? -eq 1
check "a missing archive is told in German, the system's words in brackets" \
  grep -q -F "kann nicht gelesen werden: Datei nicht vorhanden [No such file or directory]" "$work/err"

printf 'Lotto-Archiv\nkeine Zahlen hier\n' >"$work/unknown.csv"
"$tool" --dir "$work" --replace "$work/unknown.csv" >"$work/out" 2>"$work/err"
check "an archive without any draw exits 1" test $? -eq 1
check "it names the lines it could not read" grep -q "Zeile 2: keine Ziehung" "$work/err"
check "it ends with the summary" last_line "$work/out" \
  "Ergebnis: 0 Ziehungen gelesen, Import abgelehnt, nichts geändert."

"$tool" --dir "$work/none" "$fixtures/saturday-header.csv" >/dev/null 2>"$work/err"
check "a missing directory exits 1" test $? -eq 1
check "a missing directory is named" grep -q "Verzeichnis .*/none nicht gefunden" "$work/err"

"$tool" --dir "$work" --replace "$fixtures/saturday-header.csv" >"$work/out" 2>&1
check "a new build exits 0" test $? -eq 0
printf ' 1 11 22 33 44 49 40 \r\n 5 10 16 21 33 48 99 \r\n 3  7 18 29 35 41 99 \r\n' \
  >"$work/expected.dat"
check "fsa49.dat holds the Saturday draws, 99 where there is no Zusatzzahl" \
  cmp -s "$work/fsa49.dat" "$work/expected.dat"
check "fsa49.sz holds the Superzahl since May 2013" \
  test "$(cat "$work/fsa49.sz")" = $'99 \r\n99 \r\n 5 \r'
check "datum.dat holds the newest date" test "$(cat "$work/datum.dat")" = $'04-05-2013\r'
check "the run ends with its summary" last_line "$work/out" \
  "Ergebnis: 4 Ziehungen gelesen, 3 neu, 0 schon vorhanden, 1 übergangen (1 anderer Wochentag)."

printf '20-04-2013\r\n' >"$work/datum.dat"
printf ' 1 11 22 33 44 49 40 \r\n' >"$work/fsa49.dat"
rm "$work/fsa49.sz"
"$tool" --dir "$work" - <"$fixtures/saturday-header.csv" >"$work/out" 2>&1
check "an extension from standard input exits 0" test $? -eq 0
check "the extension appends the newer draws" cmp -s "$work/fsa49.dat" "$work/expected.dat"
check "the backup holds the old file" test "$(cat "$work/fsa49.bak")" = $' 1 11 22 33 44 49 40 \r'
check "datum.bak holds the old date" test "$(cat "$work/datum.bak")" = $'20-04-2013\r'
"$tool" --dir "$work" "$fixtures/saturday-header.csv" >"$work/out" 2>&1
check "an up-to-date history exits 0" test $? -eq 0
check "an up-to-date history says so" last_line "$work/out" \
  "Ergebnis: 4 Ziehungen gelesen, 0 neu, 3 schon vorhanden, 1 übergangen (1 anderer Wochentag)."
"$tool" --dir "$work" --edition mi "$fixtures/saturday-header.csv" >"$work/out" 2>"$work/err"
check "the Wednesday edition beside the Saturday one exits 1" test $? -eq 1
check "and says why" grep -q "hier liegt schon die Samstagsausgabe (fsa49.dat" "$work/err"
check "and writes no Wednesday file" test ! -e "$work/fmi49.dat"
leftovers=$(find "$work" -name '.*tmp*' | wc -l)
check "no temporary file is left" test "$leftovers" -eq 0

# Hostile archives: each is refused at once (no hang, no abort), in German,
# and nothing of it reaches the terminal raw.
mkdir "$work/empty"
mkfifo "$work/fifo"
ln -s /dev/zero "$work/zero-link.csv"
truncate -s 33M "$work/big.csv"
printf 'PK\003\004\033[2J\033]0;x\007\000\233' >"$work/binary.csv"
printf 'Archiv \033[2J\033]0;x\007\nkeine Ziehung\n' >"$work/controls.csv"
hostile() {  # label, expected message, archive argument [, stdin]
  local label="$1" message="$2" archive="$3" input="${4:-/dev/null}"
  timeout 10 "$tool" --dir "$work/empty" "$archive" <"$input" >"$work/out" 2>"$work/err"
  local status=$?
  check "$label: exits 1 at once (not $status)" test "$status" -eq 1
  check "$label: says \"$message\"" grep -q -F -- "$message" "$work/err"
  check "$label: no control byte reaches the terminal" printable "$work/err"
  check "$label: no control byte reaches the terminal (stdout)" printable "$work/out"
  # The directory's lock file may stay; no data file may appear.
  check "$label: nothing written" test -z "$(ls -A "$work/empty" | grep -v -x '.lotto49.lock')"
}
hostile "a directory" "ist ein Verzeichnis, keine Archivdatei" "$work"
hostile "/dev/zero" "/dev/zero ist eine Gerätedatei, keine Archivdatei" /dev/zero
hostile "a link to /dev/zero" "zero-link.csv ist eine Gerätedatei" "$work/zero-link.csv"
hostile "a FIFO" "ist eine benannte Pipe (FIFO), keine Archivdatei" "$work/fifo"
hostile "an oversized archive" "big.csv ist größer als 32 MB" "$work/big.csv"
hostile "an endless standard input" "die Standardeingabe ist größer als 32 MB" - /dev/zero
hostile "a directory as standard input" "die Standardeingabe ist ein Verzeichnis" - "$work"
hostile "a binary archive" "binary.csv ist ein ZIP-Archiv" "$work/binary.csv"
hostile "control bytes in a text archive" 'keine Ziehung: "Archiv \x1B[2J\x1B]0;x\x07"' \
  "$work/controls.csv"

# Hostile data files in the directory: refused at once, not read or waited on.
hostile_data() {  # label, expected message, data file, how to make it
  local label="$1" message="$2" name="$3"
  shift 3
  rm -rf "$work/data" && mkdir "$work/data" && "$@" "$work/data/$name"
  timeout 10 "$tool" --dir "$work/data" "$fixtures/saturday-header.csv" >"$work/out" 2>"$work/err"
  local status=$?
  check "$label: exits 1 at once (not $status)" test "$status" -eq 1
  check "$label: says \"$message\"" grep -q -F -- "$message" "$work/err"
}
hostile_data "fsa49.dat a link to /dev/zero" "fsa49.dat: eine Gerätedatei, keine normale Datei" \
  fsa49.dat ln -s /dev/zero
hostile_data "datum.dat a FIFO" "datum.dat: eine benannte Pipe (FIFO), keine normale Datei" \
  datum.dat mkfifo

# A journal someone else left, naming a file outside the directory and one
# that is not the program's: the import follows none of it, says so, and
# sets it aside; outside and the foreign file stay as they were.
rm -rf "$work/data" "$work/outside" && mkdir "$work/data" "$work/outside"
printf 'outside\n' >"$work/outside/victim"
printf 'planted\n' >"$work/outside/.victim.tmp-1-1"
printf 'mine\n' >"$work/data/notes.txt"
printf 'planted\n' >"$work/data/.notes.txt.tmp-1-2"
printf 'lotto49 journal 1\n2\n8 0 26:../outside/.victim.tmp-1-1 17:../outside/victim\n8 0 18:.notes.txt.tmp-1-2 9:notes.txt\n' \
  >"$work/data/.lotto49.journal"
timeout 10 "$tool" --dir "$work/data" "$fixtures/saturday-header.csv" >"$work/out" 2>"$work/err"
check "a foreign journal: the import still runs" test $? -eq 0
check "a foreign journal: it is named" grep -q -F ".lotto49.journal abgelehnt (nennt eine fremde Datei)" "$work/err"
check "a foreign journal: it is set aside" test -f "$work/data/.lotto49.journal.abgelehnt"
check "a foreign journal: nothing outside changes" \
  test "$(cat "$work/outside/victim" "$work/outside/.victim.tmp-1-1")" = $'outside\nplanted'
check "a foreign journal: the user's file stays" test "$(cat "$work/data/notes.txt")" = "mine"

if [ "$failures" -ne 0 ]; then
  cat "$work/out" "$work/err"
  exit 1
fi
echo "all checks passed"
