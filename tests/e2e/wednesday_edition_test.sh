#!/usr/bin/env bash
# The Wednesday edition in a real terminal, started from a directory that
# holds only fmi49.dat and datum.dat: the program takes that history by
# itself, stores a draw without a supplementary number with its Superzahl
# and the ticket digit, shows the nine classes, and pages the draw with ".."
# for the gap. Every file it writes has the Wednesday names.
source "$(dirname "$0")/lib.sh"

cp "$SRC/tests/fixtures/erfunden/fsa49.ini" "$WORK/fmi49.dat"
cp "$SRC/tests/fixtures/erfunden/datum.ini" "$WORK/datum.dat"
N=$(wc -l < "$WORK/fmi49.dat")

start --
wait_menu
# Games to check the draw against: choice 2 with its default parameters.
keys 2
wait_for "PARAMETER OK?"
keys J
wait_menu 30
[ -s "$WORK/resu.dat" ] || fail "choice 2 wrote no games"

# Choice 4: six numbers, entry 7 emptied, Superzahl 5, ticket digit 5, 7 March.
keys 4
wait_for "PARAMETER OK?"
row 20 | grep -qF "SUPERZAHL ---> .." || fail "row 20 at the first visit: $(row 20)"
keys N 40 Enter 3 Enter 17 Enter 22 Enter 8 Enter 31 Enter BSpace Enter 5 Enter 5 Enter 7 Enter 3 Enter
wait_row 20 "LOSNR.-ENDZIFFER ---> 5"
keys J
pass_date_question
wait_for "<RETURN> = Speichern"
keys Enter
wait_for "x 6 + SZ" 10
wait_row 7 "G E W I N N"
row 9 | grep -qF "x 2 + SZ" || fail "row 9 of the box: $(row 9)"

tail -n 1 "$WORK/fmi49.dat" | grep -qx $' 3  8 17 22 31 40 99 \r' || fail "stored line: $(tail -n 1 "$WORK/fmi49.dat" | od -c)"
[ "$(wc -l < "$WORK/fmi49.dat")" = $((N + 1)) ] || fail "fmi49.dat has $(wc -l < "$WORK/fmi49.dat") lines"
cmp -s "$SRC/tests/fixtures/erfunden/fsa49.ini" "$WORK/fmi49.bak" || fail "fmi49.bak is not the history before the draw"
[ "$(wc -l < "$WORK/fmi49.sz")" = $((N + 1)) ] || fail "fmi49.sz is not aligned with the history"
tail -n 1 "$WORK/fmi49.sz" | grep -qx $' 5 \r' || fail "fmi49.sz last entry: $(tail -n 1 "$WORK/fmi49.sz" | od -c)"
printf ' 5 \r\n' | cmp -s - "$WORK/losnr.dat" || fail "losnr.dat: $(od -c "$WORK/losnr.dat")"
printf '07-03-' | cmp -s -n 6 - "$WORK/datum.dat" || fail "datum.dat: $(cat "$WORK/datum.dat")"

# The draw pager shows the new draw with ".." in its seventh column.
keys M
wait_menu
keys 5
wait_for "(A) U S W E R T E  -  D A T E I"
keys a
wait_for "PARAMETER OK?"
keys J
wait_for "(E)NDE / (U)P / (D)OWN / + / - >"
keys +
wait_for "$(printf '%4d.   3   8  17  22  31  40   ..' $((N + 1)))" 5
keys E
wait_for "PARAMETER OK?"
quit_from_output_settings
for f in "$WORK"/fsa49.*; do [ ! -e "$f" ] || fail "a Saturday file was made: $f"; done
echo "PASS wednesday_edition"
