#!/usr/bin/env bash
# F4 in a real terminal: once while a long reduction computes (9999 draws,
# range 9999) and once at the start of a generation run. Each time the abort
# notice appears, the menu comes back, and the result files of the earlier
# complete runs are left as they were.
source "$(dirname "$0")/lib.sh"

seed_long_history 9999
start --
wait_menu

abort_box_shown() {
  wait_for "P r o g r a m m  wurde vom Benutzer unterbrochen...!!!" 30
  # The box stands from column 13 over whatever the job had on the screen.
  row 11 | grep -qF "╔════════════════════════════════════════════════════════╗" || fail "abort box top"
  row 12 | grep -qF "║ P r o g r a m m  wurde vom Benutzer unterbrochen...!!! ║" || fail "abort box first line"
  row 13 | grep -qF "║ Auswerteergebnisse möglicherweise unvollständig....!!! ║" || fail "abort box second line"
  row 14 | grep -qF "╚════════════════════════════════════════════════════════╝" || fail "abort box bottom"
  row 12 | grep -q '^            ║' || fail "abort box not at column 13"
}

# A complete quick reduction first (range 8), so that there are result files
# the aborted run must not touch.
keys 3
wait_for "ZAHLEN-REDUKTION"
wait_for "PARAMETER OK?"
keys J
wait_menu
[ -f "$WORK/redu.dat" ] || fail "the complete reduction wrote no redu.dat"
cp "$WORK/redu.dat" "$WORK/redu.before"
cp "$WORK/refe.dat" "$WORK/refe.before"

# The long reduction: edit the range to 9999 and abort while the window sizes
# count up on row 4.
keys 3
wait_for "PARAMETER OK?"
keys N 1 Enter 9999 Enter
wait_row 4 "AUSWERTEBEREICH ---> 9999"
keys J
wait_for "F4=ABBRUCH" 10
i=0
until row 4 | grep -qE ' [0-9]+-7501 *$'; do
  i=$((i + 1)); [ $i -lt 300 ] || fail "no reduction progress on row 4"; sleep 0.1
done
row 1 | grep -qF "══AKTIV══" || fail "no AKTIV mark while the reduction runs"
keys F4
abort_box_shown
printf ' 1  9999 \r\n' | cmp -s - "$WORK/parma.dat" || fail "parma.dat: $(od -c "$WORK/parma.dat")"
cmp -s "$WORK/redu.before" "$WORK/redu.dat" || fail "the aborted reduction changed redu.dat"
cmp -s "$WORK/refe.before" "$WORK/refe.dat" || fail "refe.dat changed although it had its end line"
keys x  # ends the notice's wait early; the menu ignores it
wait_menu

# A complete generation with the parameters of parmb.dat, then a second run
# of 999 games that F4 (pressed ahead, noticed at the first check point of
# the run) aborts.
keys 2
wait_for "KOMBINATION"
wait_for "PARAMETER OK?"
keys J
wait_menu
for f in resu.dat comb.dat refe.dat; do
  [ -f "$WORK/$f" ] || fail "the complete generation wrote no $f"
  cp "$WORK/$f" "$WORK/$f.before"
done

keys 2
wait_for "PARAMETER OK?"
keys N 999 Enter Enter Enter Enter
wait_row 4 "SPIELE    ---> 999"
# Cursor now at BERECHNUNG? (Enter keeps N), the 6-er factor, the picker.
keys Enter Enter B
wait_for "PARAMETER OK?"
keys F4 J
abort_box_shown
row 1 | grep -qF "══AKTIV══" || fail "the generation had not started (no AKTIV mark)"
row 6 | grep -qF "  ABSOLUT " || fail "the generation had not started (no ABSOLUT)"
numbers_of "$WORK/parmb.dat" | head -1 | grep -qx 999 || fail "parmb.dat not written before the run: $(cat "$WORK/parmb.dat")"
for f in resu.dat comb.dat refe.dat; do
  cmp -s "$WORK/$f.before" "$WORK/$f" || fail "the aborted generation changed $f"
done
wait_menu 10

# The aborted runs left their tags in memory: 3 set reduction and info to C,
# 2 set games, info and combinations to B.
keys 6
status=$(wait_exit 10)
[ "$status" = "0" ] || fail "exit status $status"
printf 'B,B,B,C\r\n' | cmp -s - "$WORK/refa.dat" || fail "refa.dat: $(od -c "$WORK/refa.dat")"
echo "PASS abort"
