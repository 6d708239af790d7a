#!/usr/bin/env bash
# Paging through the draw history (choice 5, "A") in a real terminal: every
# page key moves to the screen it should, each row shows its draw in the
# pager's layout, and "E" clears the pager's columns again.
source "$(dirname "$0")/lib.sh"

seed_demo
N=$(wc -l < "$WORK/fsa49.dat")
[ "$N" = 600 ] || fail "demo history has $N draws"

# The pager row of draw j, built from the file: "####." and the six numbers
# with "  ##", the supplementary number with "  :##".
expected_row() {
  awk -v j="$1" 'NR == j { printf "%4d.", j; for (i = 1; i <= 6; i++) printf "  %2d", $i; printf "  :%2d\n", $7 }' "$WORK/fsa49.dat"
}
# The pager part of screen row r: from column 44 on.
pager_part() { row "$1" | sed 's/^.\{43\}//'; }

# shows FIRST: rows FIRST.. (up to 16, at most N) on rows 4..19, the rest of
# the rows blank from column 40.
shows() {
  local first=$1 r j
  for r in $(seq 4 19); do
    j=$((first + r - 4))
    if [ $j -le "$N" ]; then
      [ "$(pager_part "$r")" = "$(expected_row "$j")" ] || fail "row $r: [$(pager_part "$r")] for draw $j: [$(expected_row "$j")]"
    else
      [ -z "$(row "$r" | sed "s/^.\{1,39\}//" | tr -d ' ')" ] || fail "row $r not blank right of column 40 after the last draw"
    fi
  done
}

start --
wait_menu
keys 5
wait_for "(A) U S W E R T E  -  D A T E I"
keys a
wait_for "AUSWERTE - D A T E I   ═"
wait_for "PARAMETER OK?"
keys J
wait_for "(E)NDE / (U)P / (D)OWN / + / - >"
shows 1

# key  first row afterwards (600 draws: the last screen starts at 593)
while read -r key first; do
  keys -- "$key"
  wait_for "$(printf '%4d.' "$first")" 5
  shows "$first"
done <<'EOF'
D 17
D 33
+ 593
U 577
- 1
+ 593
EOF

# At the last screen "D" and "+" change nothing; "-" goes back to the start.
keys D +
sleep 0.3
shows 593
keys -- -
wait_for "   1.   3  27" 5
shows 1

keys E
wait_gone "(E)NDE / (U)P / (D)OWN" 5
for r in $(seq 4 21); do
  [ -z "$(row "$r" | sed "s/^.\{1,39\}//" | tr -d ' ')" ] || fail "row $r not cleared after E: $(row "$r")"
done
wait_for "PARAMETER OK?"
row 4 | grep -qF "   BILDSCHIRM      ---> J    (J/N)" || fail "settings form gone after the pager"
keys M
wait_for "(K) O M B I N A T I O N E N"
keys M
wait_menu
# The viewer only reads.
cmp -s "$SRC/tests/fixtures/erfunden/fsa49.ini" "$WORK/fsa49.dat" || fail "the viewer changed the history"
echo "PASS draw_pager"
