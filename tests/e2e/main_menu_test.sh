#!/usr/bin/env bash
# The title screen and the main menu in a real terminal; choice 6 ends the
# program, writes refa.dat and leaves the terminal clean.
source "$(dirname "$0")/lib.sh"

seed_demo
start --
wait_menu 30
wait_row 23 "AUSWAHL >" 10
row 1 | grep -qF "═══════════════════════════   PROGRAMM--FUNKTIONEN   ═══════════════════════════" || fail "title line"
row 2 | grep -qE '^[0-9]{2}-[0-9]{2}-[0-9]{4} {22}LOTTO am SAMSTAG {27}V1\.01$' || fail "date line, draw name and version: $(row 2)"
row 6 | grep -qF "                   <1>  SPIEL-ZAHLEN / REDUKTION / KOMBINATION" || fail "choice 1"
row 16 | grep -qF "<6>  PROGRAMM-ENDE" || fail "choice 6"
row 22 | grep -qF "AUSWERTEDATEI vom 19-12-2026" || fail "evaluation file date"
row 23 | grep -qF "          AUSWAHL >" || fail "prompt"

# Keys other than the choices change nothing.
keys 0 x
sleep 0.5
row 1 | grep -qF "PROGRAMM--FUNKTIONEN" || fail "menu left on an ignored key"
[ ! -e "$WORK/refa.dat" ] || fail "refa.dat written before the end"

keys 6
status=$(wait_exit 30)
[ "$status" = "0" ] || fail "exit status $status"
printf 'A,A,A,A\r\n' | cmp -s - "$WORK/refa.dat" || fail "refa.dat: $(od -c "$WORK/refa.dat")"
for f in parma.dat parmab.dat parmb.dat; do [ -e "$WORK/$f" ] || fail "$f not created"; done
echo "PASS main_menu"
