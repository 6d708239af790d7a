#!/usr/bin/env bash
# Main-menu choices 1, 2 and 4 in a real terminal, from key presses to the
# files they write: reduction with generation, generation with hand-picked
# removed numbers, and a draw checked against the games and then stored.
source "$(dirname "$0")/lib.sh"

seed_demo
start --
wait_menu

# Every game of resu.dat: six ascending numbers 1..49, none of the removed
# ones; the list ends with a record of zeros. Prints the number of games.
check_games() {
  local removed=" $1 "
  LC_ALL=C awk -v removed="$removed" '
    { sub(/\r$/, "") }
    $1 == 0 { ended = 1; exit }
    NF != 6 { print "bad record " NR ": " $0; exit 1 }
    { for (i = 1; i <= 6; i++) {
        if ($i < 1 || $i > 49 || (i > 1 && $i <= $(i - 1))) { print "bad game " NR ": " $0; exit 1 }
        if (index(removed, " " ($i + 0) " ")) { print "removed number " $i " in game " NR; exit 1 }
      }
      games++ }
    END { if (!ended) { print "no end record"; exit 1 } print games + 0 }' "$WORK/resu.dat"
}

# ---- choice 1: error 1, range 100, 20 games, KOMBINATION 5, range 600
keys 1
wait_for "PARAMETER OK?"
keys N 1 Enter 100 Enter 20 Enter Enter 5 Enter 600 Enter
# BERECHNUNG? kept at N, then the 6-er and 5-er factors kept at 1.
keys Enter Enter Enter
wait_for "PARAMETER OK? --->  "
keys J
wait_menu 30
printf ' 1  100  20  28  5  0  600  1  1  1  1  1 \r\n' | cmp -s - "$WORK/parmab.dat" || fail "parmab.dat: $(od -c "$WORK/parmab.dat")"
removed=$(numbers_of "$WORK/redu.dat" | awk '$1 == 99 { exit } { printf "%s ", $1 }')
numbers_of "$WORK/redu.dat" | tail -2 | tr '\n' ' ' | grep -qx '99 1 ' || fail "redu.dat end: $(cat "$WORK/redu.dat")"
count=$(echo "$removed" | wc -w)
[ "$count" -gt 0 ] || fail "the reduction removed nothing"
# parmb.dat carries the same removed numbers to a later choice 2.
[ "$(numbers_of "$WORK/parmb.dat" | sed -n '11,$p' | tr '\n' ' ')" = "$count $removed" ] || fail "parmb.dat set: $(cat "$WORK/parmb.dat")"
games=$(check_games "$removed") || fail "resu.dat after choice 1: $games"
[ "$games" = 20 ] || fail "choice 1 made $games games"
grep -qF "SPIEL-ZAHLEN-REDUKTION (MENUE 1)" "$WORK/refe.dat" || fail "refe.dat block"
grep -aE "^   ANZAHL +---> +$count"$'\r$' "$WORK/refe.dat" > /dev/null || fail "refe.dat count $count"
[ "$(tail -n 1 "$WORK/refe.dat")" = "$(printf '%80s\r' '')" ] || fail "refe.dat has no end line"
tail -n 1 "$WORK/comb.dat" | grep -qx $'  0  0  0  0  0  0 \r' || fail "comb.dat end record"

# ---- choice 2: the same parameters, the removed numbers picked by hand: 1, 49
keys 2
wait_for "PARAMETER OK?"
keys N Enter Enter Enter Enter Enter Enter Enter
wait_for "(J)A--(N)EIN--(B)LEIBEN"
keys J R
for _ in $(seq 2 48); do keys Enter; done
keys R
wait_row 18 "ANZAHL = 2 " 5
wait_for "PARAMETER OK? --->  "
keys J
wait_menu 30
[ "$(numbers_of "$WORK/parmb.dat" | tr '\n' ' ')" = "20 28 5 0 600 1 1 1 1 1 2 1 49 " ] || fail "parmb.dat: $(cat "$WORK/parmb.dat")"
games=$(check_games "1 49") || fail "resu.dat after choice 2: $games"
[ "$games" = 20 ] || fail "choice 2 made $games games"
grep -qF "(MENUE 2)" "$WORK/refe.dat" || fail "refe.dat of choice 2"

# ---- choice 4: the first game as the draw, without a date: evaluated only
read -r -a game < <(head -n 1 "$WORK/resu.dat" | tr -d '\r')
supp=2; while printf ' %s ' "${game[@]}" | grep -q " $supp "; do supp=$((supp + 1)); done
cp "$WORK/fsa49.dat" "$WORK/fsa49.before"
cp "$WORK/datum.dat" "$WORK/datum.before"
keys 4
wait_for "G E W I N N - ERMITTLUNG"
wait_for "PARAMETER OK?"
keys N
for n in "${game[@]}" "$supp" 0 0; do keys "$n" Enter; done
wait_for "PARAMETER OK? --->  "
keys J
wait_for "G E W I N N" 10
wait_for "║  1 x 6        ║" 10
cmp -s "$WORK/fsa49.before" "$WORK/fsa49.dat" || fail "a draw without a date was stored"

# The same draw with the date 7 March: asked, backed up, stored.
keys N
for n in "${game[@]}" "$supp" 7 3; do keys "$n" Enter; done
wait_for "NEUES DATUM ---> 07-03-"
keys J
pass_date_question
wait_for "<ESC> = Abbruch / <RETURN> = Speichern !"
keys Enter
wait_for "AUSWERTEDATEI ---> 07-03-" 10
wait_for "/  601" 5
year=$(date +%Y)
cmp -s "$WORK/fsa49.before" "$WORK/fsa49.bak" || fail "fsa49.bak is not the history before the draw"
cmp -s "$WORK/datum.before" "$WORK/datum.bak" || fail "datum.bak is not the date before the draw"
[ "$(wc -l < "$WORK/fsa49.dat")" = 601 ] || fail "fsa49.dat has $(wc -l < "$WORK/fsa49.dat") lines"
head -n 600 "$WORK/fsa49.dat" | cmp -s - "$WORK/fsa49.before" || fail "the old draws changed"
expected=$(printf '%2d ' "${game[@]}" "$supp")
[ "$(tail -n 1 "$WORK/fsa49.dat")" = "$expected"$'\r' ] || fail "stored draw: [$(tail -n 1 "$WORK/fsa49.dat" | od -c)] expected [$expected]"
printf '07-03-%s\r\n' "$year" | cmp -s - "$WORK/datum.dat" || fail "datum.dat: $(od -c "$WORK/datum.dat")"
keys M
wait_menu
row 22 | grep -qF "AUSWERTEDATEI vom 07-03-$year" || fail "menu date: $(row 22)"

keys 6
status=$(wait_exit 10)
[ "$status" = "0" ] || fail "exit status $status"
# Choice 1 set all tags to A, choice 2 games, info and combinations to B.
printf 'B,B,B,A\r\n' | cmp -s - "$WORK/refa.dat" || fail "refa.dat: $(od -c "$WORK/refa.dat")"
echo "PASS menu_choices"
