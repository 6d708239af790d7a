#!/usr/bin/env bash
# A result or parameter file that cannot be written (a directory stands in its
# place): the error prompt on rows 24 and 25 names the file and what stands
# there; Enter after the cause is gone completes the job, Esc ends the
# program.
source "$(dirname "$0")/lib.sh"

KEYLINE=" <ESC> = Abbruch / <RETURN> = Weiter, wenn Fehler behoben  !"

# Both messages start in column 1, in the alert pair (yellow on red).
prompt_shown() {
  MESSAGE=" Datei $1 ist ein Verzeichnis, keine normale Datei !"
  wait_for "$MESSAGE" 15
  [ "$(row 24 | sed 's/ *$//')" = "$MESSAGE" ] || fail "row 24: [$(row 24)]"
  [ "$(row 25 | sed 's/ *$//')" = "$KEYLINE" ] || fail "row 25: [$(row 25)]"
  screen_escapes | sed -n 24p | grep -qE $'^\e\\[([0-9;]*;)?41m' || fail "row 24 not on red: $(screen_escapes | sed -n 24p | cat -v)"
}

# Enter: choice 3 with a directory named redu.dat; the write is repeated once
# the directory is gone and the reduction's files are all written.
seed_demo
mkdir "$WORK/redu.dat"
start --
wait_menu
keys 3
wait_for "PARAMETER OK?"
keys J
prompt_shown redu.dat
keys Enter
sleep 0.5
screen_text | grep -qF "$MESSAGE" || fail "Enter with the directory still there did not ask again"
rmdir "$WORK/redu.dat"
keys Enter
wait_menu
[ -f "$WORK/redu.dat" ] || fail "redu.dat not written after Enter"
numbers_of "$WORK/redu.dat" | tail -2 | tr '\n' ' ' | grep -qx '99 0 ' || fail "redu.dat: $(od -c "$WORK/redu.dat")"
grep -qF "SPIEL-ZAHLEN-REDUKTION (MENUE 3)" "$WORK/refe.dat" || fail "refe.dat not written after the retry"
[ -z "$(row 24 | tr -d ' ')" ] || fail "row 24 not cleared: $(row 24)"
keys 6
status=$(wait_exit 10)
[ "$status" = "0" ] || fail "exit status $status"
next_server

# Esc: parma.dat replaced by a directory while its form is up; the program
# ends through its closing notice, nothing else is written.
rm -f "$WORK"/*.dat "$WORK/.tmux.conf"
seed_demo
start --
wait_menu
keys 3
wait_for "PARAMETER OK?"
rm "$WORK/parma.dat"
mkdir "$WORK/parma.dat"
keys J
prompt_shown parma.dat
keys Escape
wait_for "P r o g r a m m  wird beendet..!!!" 10
status=$(wait_exit 15)
# The job was given up: the program must not report success.
[ "$status" != "0" ] || fail "exit status 0 after giving up a failed write"
[ -d "$WORK/parma.dat" ] || fail "parma.dat directory gone"
for f in redu.dat refe.dat refa.dat; do [ ! -e "$WORK/$f" ] || fail "$f written although the job was given up"; done
echo "PASS write_error"
