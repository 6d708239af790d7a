#!/usr/bin/env bash
# Start-up recovery of the draw history in a real directory: a missing
# evaluation file is restored from the backups and the menu shows the
# backup's date; the word "r" restores on request, after asking when the
# backup holds fewer draws; a missing date file keeps the longer history and
# asks for its date; without the backup the program explains and ends
# without creating anything.
source "$(dirname "$0")/lib.sh"

BACKUP_DATE="05-06-2026"

# A complete set whose backups differ from the current files: the backup
# holds the first 500 draws and another date.
seed_distinct_backups() {
  rm -f "$WORK"/*.dat "$WORK"/*.bak
  cp "$SRC/tests/fixtures/erfunden/fsa49.ini" "$WORK/fsa49.dat"
  cp "$SRC/tests/fixtures/erfunden/datum.ini" "$WORK/datum.dat"
  head -n 500 "$SRC/tests/fixtures/erfunden/fsa49.ini" > "$WORK/fsa49.bak"
  printf '%s\r\n' "$BACKUP_DATE" > "$WORK/datum.bak"
}

restored_case() {
  local name=$1 remove=$2 word=$3 answer=${4:-} question=${5:-"Beim Wiederherstellen gingen 100 Ziehungen verloren !"}
  seed_distinct_backups
  for f in $remove; do rm "$WORK/$f"; done
  start -- $word
  if [ -n "$answer" ]; then
    wait_for "$question"
    keys "$answer"
  fi
  wait_menu
  row 22 | grep -qF "AUSWERTEDATEI vom $BACKUP_DATE" || fail "$name: menu date: $(row 22)"
  cmp -s "$WORK/fsa49.bak" "$WORK/fsa49.dat" || fail "$name: fsa49.dat not restored from its backup"
  cmp -s "$WORK/datum.bak" "$WORK/datum.dat" || fail "$name: datum.dat not restored from its backup"
  # The history in memory is the restored one.
  keys 3
  wait_for "PARAMETER OK?"
  row 21 | grep -qF "AUSWERTEDATEI ---> $BACKUP_DATE /  500" || fail "$name: evaluation line: $(row 21)"
  keys M
  wait_menu
  keys 6
  local status
  status=$(wait_exit 10)
  [ "$status" = "0" ] || fail "$name: exit status $status"
  next_server
}

#              name                 files removed          command word  answer
restored_case  "no evaluation file" "fsa49.dat"            ""            Enter \
  "Auswertedatei aus der Sicherungskopie wiederherstellen ?"
restored_case  "no files at all"    "fsa49.dat datum.dat"  ""
restored_case  "word r"             ""                     "r"           Enter

# "r" with a shorter backup, answered with Esc: nothing is replaced.
seed_distinct_backups
start -- r
wait_for "Auswertedatei wirklich durch die Sicherungskopie ersetzen ?"
keys Escape
wait_menu
cmp -s "$SRC/tests/fixtures/erfunden/fsa49.ini" "$WORK/fsa49.dat" || fail "Esc: fsa49.dat replaced"
cmp -s "$SRC/tests/fixtures/erfunden/datum.ini" "$WORK/datum.dat" || fail "Esc: datum.dat replaced"
keys 6
[ "$(wait_exit 10)" = "0" ] || fail "Esc: exit status"
next_server

# datum.dat deleted beside a history longer than its backup: the history
# stays, and the date of its newest draw is asked for.
seed_distinct_backups
rm "$WORK/datum.dat"
start --
wait_for "Datum der neuesten Ziehung in fsa49.dat (600 Ziehungen):"
keys 1 Enter 12 Enter 2026 Enter
wait_for "Ist das Datum richtig eingegeben"
keys Enter
wait_menu
row 22 | grep -qF "AUSWERTEDATEI vom 01-12-2026" || fail "missing date: menu date: $(row 22)"
cmp -s "$SRC/tests/fixtures/erfunden/fsa49.ini" "$WORK/fsa49.dat" || fail "missing date: the history gave way to its backup"
printf '01-12-2026\r\n' | cmp -s - "$WORK/datum.dat" || fail "missing date: datum.dat $(od -c "$WORK/datum.dat")"
keys 6
[ "$(wait_exit 10)" = "0" ] || fail "missing date: exit status"
next_server

# No evaluation file and no backup of it: the no-recovery notice, then the
# end (a key cuts the 15-second wait short); nothing is created.
seed_distinct_backups
rm "$WORK/fsa49.dat" "$WORK/fsa49.bak"
start --
wait_for "Keine Auswertedatei im aktuellen Verzeichnis vorhanden !" 10
row 2 | grep -q "^.          Keine Auswertedatei im aktuellen Verzeichnis vorhanden !" || fail "notice row 2: $(row 2)"
row 4 | grep -q "^.       Kein Recover möglich, da entsprechende Backup Dateien fehlen !" || fail "notice row 4: $(row 4)"
row 6 | grep -q "^.                          Programm wird beendet !" || fail "notice row 6: $(row 6)"
keys x
status=$(wait_exit 10)
[ "$status" != "0" ] || fail "the program reports success without a history"
for f in fsa49.dat refa.dat; do [ ! -e "$WORK/$f" ] || fail "$f created without a history"; done
echo "PASS restore"
