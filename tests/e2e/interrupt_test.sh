#!/usr/bin/env bash
# Ctrl+C while a long reduction runs (cursor hidden, alternate screen, keys
# unbuffered): the program ends and leaves the terminal as the shell needs
# it, and no result file is left half written.
source "$(dirname "$0")/lib.sh"

seed_long_history 9999
# The shell catches SIGINT itself so that it survives to record the state.
start_script 'trap ":" INT; "$BIN"; echo "$?" > status.txt; stty -a > stty.txt; sleep 30'
wait_menu
keys 3
wait_for "PARAMETER OK?"
keys N 1 Enter 9999 Enter J
wait_for "F4=ABBRUCH" 10
wait_row 4 "-7501" 10
[ "$(pane '#{alternate_on}')" = "1" ] || fail "the program does not use the alternate screen"
[ "$(pane '#{cursor_flag}')" = "0" ] || fail "cursor not hidden while the reduction runs"

keys C-c
i=0
until [ -s "$WORK/stty.txt" ]; do
  i=$((i + 1)); [ $i -lt 100 ] || fail "the program did not end on Ctrl+C"; sleep 0.1
done
[ "$(cat "$WORK/status.txt")" = "130" ] || fail "exit status $(cat "$WORK/status.txt"), expected death by SIGINT"
[ "$(pane '#{alternate_on}')" = "0" ] || fail "alternate screen left on"
[ "$(pane '#{cursor_flag}')" = "1" ] || fail "cursor left hidden"
for flag in icanon echo icrnl opost isig; do
  tr ' ' '\n' < "$WORK/stty.txt" | grep -qx -- "$flag" || fail "terminal mode not restored: $flag missing in $(cat "$WORK/stty.txt")"
done
# The reduction had not finished: none of its files may exist, not even in part.
for f in redu.dat refe.dat; do [ ! -e "$WORK/$f" ] || fail "$f written by an interrupted reduction"; done
printf ' 1  9999 \r\n' | cmp -s - "$WORK/parma.dat" || fail "parma.dat damaged: $(od -c "$WORK/parma.dat")"
echo "PASS interrupt"
