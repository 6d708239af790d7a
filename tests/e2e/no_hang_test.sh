#!/usr/bin/env bash
# Nothing hangs: without a terminal the program refuses at once; a FIFO in
# place of a data file is named for what it is, never opened waiting; a
# terminal that goes away without its hang-up signal ends the program in
# order, its files whole.
source "$(dirname "$0")/lib.sh"

# millis: the time in milliseconds.
millis() { date +%s%3N; }

# --- no terminal -------------------------------------------------------------
seed_demo
started=$(millis)
if (cd "$WORK" && "$BIN" < /dev/null > "$WORK/out.txt" 2> "$WORK/err.txt"); then fail "no terminal: exit status 0"; fi
[ $(( $(millis) - started )) -lt 2000 ] || fail "no terminal: took $(( $(millis) - started )) ms"
grep -qF "lotto49: Die Eingabe ist kein Terminal" "$WORK/err.txt" || fail "no terminal: $(cat "$WORK/err.txt")"
[ ! -e "$WORK/.lotto49.lock" ] && [ ! -e "$WORK/parma.dat" ] || fail "no terminal: files were made"

# Output to a file: refused the same way (the pane is the input).
start_script '"$BIN" > out.txt 2> err.txt; echo "$?" > status.txt'
i=0
until [ -s "$WORK/status.txt" ]; do i=$((i + 1)); [ $i -lt 20 ] || fail "output to a file: no end within 2 s"; sleep 0.1; done
[ "$(cat "$WORK/status.txt")" = "1" ] || fail "output to a file: exit status $(cat "$WORK/status.txt")"
grep -qF "lotto49: Die Ausgabe ist kein Terminal" "$WORK/err.txt" || fail "output to a file: $(cat "$WORK/err.txt")"
next_server

# --- a FIFO in place of a data file ------------------------------------------
#          file        keys that lead to its reading
fifo_case() {
  local name=$1 lead=$2 started
  rm -rf "$WORK"/* "$WORK"/.lotto49.*
  seed_demo
  rm -f "$WORK/$name"
  mkfifo "$WORK/$name"
  started=$(millis)
  start --
  if [ -n "$lead" ]; then wait_menu; keys "$lead"; started=$(millis); fi
  wait_for " Datei $name ist eine benannte Pipe (FIFO), keine normale Datei !" 5
  [ $(( $(millis) - started )) -lt 2000 ] || fail "$name: refused only after $(( $(millis) - started )) ms"
  row 25 | grep -qF "<ESC> = Abbruch / <RETURN> = Weiter, wenn Fehler behoben  !" || fail "$name: row 25: $(row 25)"
  screen_text | grep -qF "schreibgeschützt" && fail "$name: called write-protected"
  keys Escape
  [ "$(wait_exit 10)" != "0" ] || fail "$name: exit status 0 after Esc"
  [ -p "$WORK/$name" ] || fail "$name: the FIFO was replaced"
  if [ "$name" != fsa49.dat ]; then
    cmp -s "$SRC/tests/fixtures/erfunden/fsa49.ini" "$WORK/fsa49.dat" || fail "$name: fsa49.dat changed"
  fi
  next_server
}
fifo_case datum.dat  ""
fifo_case fsa49.dat  ""
fifo_case refa.dat   ""
fifo_case parma.dat  3

# --- a terminal that goes away ----------------------------------------------
# The shell and the program ignore SIGHUP, as under nohup: only the end of
# the terminal's input tells the program that nobody is there any more.
rm -rf "$WORK"/* "$WORK"/.lotto49.*
seed_demo
start_script 'trap "" HUP; "$BIN"; echo "$?" > status.txt'
wait_menu
holder=$(cut -d' ' -f1 "$WORK/.lotto49.lock")
tmux -L "$SOCK" kill-server
i=0
until [ -s "$WORK/status.txt" ]; do i=$((i + 1)); [ $i -lt 50 ] || fail "the program did not end without its terminal"; sleep 0.1; done
[ "$(cat "$WORK/status.txt")" != "0" ] || fail "exit status 0 without a terminal"
! kill -0 "$holder" 2>/dev/null || fail "process $holder still runs"
cmp -s "$SRC/tests/fixtures/erfunden/fsa49.ini" "$WORK/fsa49.dat" || fail "fsa49.dat changed"
for f in parma.dat parmab.dat parmb.dat; do [ -s "$WORK/$f" ] || fail "$f not whole"; done
echo "PASS no_hang"
