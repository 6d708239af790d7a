#!/usr/bin/env bash
# One program at a time works on a directory: a second lotto49 and the import
# are refused while the first runs, name the directory and the first one, and
# change nothing. A draw stored through a symbolic link replaces the file the
# link points to, and the link stays.
source "$(dirname "$0")/lib.sh"

IMPORT="$(dirname "$BIN")/tools/lotto49-import"
[ -x "$IMPORT" ] || fail "no lotto49-import beside $BIN"

# A store of one draw in choice 4, dated 7 March, from the main menu back to it.
store_draw() {
  keys 4
  wait_for "PARAMETER OK?"
  keys N
  for n in 40 3 17 22 8 31 12 7 3; do keys "$n" Enter; done
  wait_for "NEUES DATUM ---> 07-03-"
  keys J
  pass_date_question
  wait_for "<ESC> = Abbruch / <RETURN> = Speichern !"
  keys Enter
  wait_for "AUSWERTEDATEI ---> 07-03-" 10
  keys M
  wait_menu
}

checksums() { (cd "$WORK" && find . -maxdepth 2 -type f ! -name '.exit_status' ! -name '*.err' ! -name '*.status' \
  ! -name '.tmux.conf' -print0 | sort -z | xargs -0 md5sum); }

# --- a second instance while the first runs ---------------------------------
seed_demo
start --
wait_menu
holder=$(cut -d' ' -f1 "$WORK/.lotto49.lock")
[ -n "$holder" ] || fail "the lock file names no holder: $(cat "$WORK/.lotto49.lock")"
before=$(checksums)
directory=$(cd "$WORK" && pwd -P)

#        program   how it is started (in $WORK, stderr to $name.err)
second_case() {
  local name=$1 command=$2 i=0
  rm -f "$WORK/$name.status"
  tmux -L "$SOCK" new-window -d -c "$WORK" "sh -c '$command 2> $name.err; echo \$? > $name.status'"
  until [ -s "$WORK/$name.status" ]; do
    i=$((i + 1)); [ $i -lt 20 ] || fail "$name: not refused within 2 s"; sleep 0.1
  done
  [ "$(cat "$WORK/$name.status")" = "1" ] || fail "$name: exit status $(cat "$WORK/$name.status")"
  grep -qF "Im Verzeichnis $directory arbeitet schon ein anderes Programm (lotto49, Prozess $holder)." \
    "$WORK/$name.err" || fail "$name: refusal: $(cat "$WORK/$name.err")"
  [ "$(checksums)" = "$before" ] || fail "$name: files changed"
}
printf 'Datum;Z1;Z2;Z3;Z4;Z5;Z6;ZZ\n14.01.2012;1;2;3;4;5;6;7\n' > "$WORK/archive.csv"
before=$(checksums)
second_case second "$BIN"
second_case import "$IMPORT archive.csv"

# The first one goes on as if alone, and once it has ended the import runs.
store_draw
keys 6
[ "$(wait_exit 10)" = "0" ] || fail "the first instance failed"
[ "$(wc -l < "$WORK/fsa49.dat")" = "601" ] || fail "draw not stored: $(wc -l < "$WORK/fsa49.dat") lines"
(cd "$WORK" && "$IMPORT" --dry-run --replace archive.csv > /dev/null 2> import.err) || fail "import after the end: $(cat "$WORK/import.err")"
next_server

# --- a symbolically linked evaluation file ----------------------------------
rm -rf "$WORK"/* "$WORK"/.lotto49.*
seed_demo
mkdir "$WORK/real"
mv "$WORK/fsa49.dat" "$WORK/real/fsa49.dat"
ln -s real/fsa49.dat "$WORK/fsa49.dat"
start --
wait_menu
store_draw
keys 6
[ "$(wait_exit 10)" = "0" ] || fail "link: exit status"
[ -L "$WORK/fsa49.dat" ] || fail "the link was replaced by a file"
[ "$(readlink "$WORK/fsa49.dat")" = "real/fsa49.dat" ] || fail "the link points elsewhere: $(readlink "$WORK/fsa49.dat")"
[ "$(wc -l < "$WORK/real/fsa49.dat")" = "601" ] || fail "the target did not get the draw"
tail -1 "$WORK/real/fsa49.dat" | grep -q "^ 3  8 17 22 31 40 12 " || fail "last line: $(tail -1 "$WORK/real/fsa49.dat")"
# The lock goes where the data live; nothing else stays there.
[ "$(ls -A "$WORK/real" | tr '\n' ' ')" = ".lotto49.lock fsa49.dat " ] || fail "left in the target's directory: $(ls -A "$WORK/real")"
echo "PASS one_directory"
