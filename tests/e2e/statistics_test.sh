#!/usr/bin/env bash
# Main-menu choice 7 in a real terminal: the statistics menu, the charts of
# the numbers drawn from the block and shade glyphs (through the line-drawing
# set without a UTF-8 locale), what the settings leave, the backtest from its
# form to its result pages, the result file in the output menu and printed.
# Nothing but rueck.dat and the printout is written.
source "$(dirname "$0")/lib.sh"

seed_demo
PRN="$WORK/printout.prn"
start "LOTTO49_PRINTER=$PRN" --
wait_menu 30
row 18 | grep -qF "                   <7>  STATISTIK / RÜCKBLICK" || fail "choice 7 on the menu"
keys 7
wait_for "(R) Ü C K B L I C K"
row 1 | grep -qF "  STATISTIK / RÜCKBLICK   " || fail "title line"
row 5 | grep -qF "(B) E R E I C H  ---> 600    VON 600 ZIEHUNGEN" || fail "range: $(row 5)"

# The newest 100 draws: frequencies, gaps, Superzahl, page by page.
keys B 1 0 0 Enter
wait_for "---> 100    VON 600"
keys H
wait_for "GEWINNZAHLEN DER NEUESTEN 100 ZIEHUNGEN (ZIEHUNG 501 BIS 600)"
screen_text | grep -q "█" || fail "no column in the frequency chart"
screen_text | grep -q "░" || fail "no band in the frequency chart"
row 20 | grep -qF "0000000 0011111 1111122 2222222 2333333 3333444 4444444" || fail "number labels: $(row 20)"
row 21 | grep -qF "1234567 8901234 5678901 2345678 9012345 6789012 3456789" || fail "number labels: $(row 21)"
row 23 | grep -qF "(W)EITER / (Z)URÜCK / (D)RUCKEN / (E)NDE >" || fail "keys: $(row 23)"
keys W
wait_for "LÜCKEN DER GEWINNZAHLEN IN DEN NEUESTEN 100"
screen_text | grep -q "■" || fail "no mark of the longest gap"
keys W
wait_for "KEINE ZIEHUNG DES BEREICHS HAT EINE BEKANNTE SUPERZAHL."
keys D
wait_for "(W)EITER / (Z)URÜCK / (D)RUCKEN / (E)NDE >"
keys E
wait_for "(R) Ü C K B L I C K"

keys V
wait_for "VERBLEIBEN FÜR DIE SPIELE"
row 8 | grep -qF "   ALLE REIHEN (6 AUS 49)                 13.983.816      100,00 %" || fail "all lines: $(row 8)"
row 12 | grep -qF "   VERBLEIBEN FÜR DIE SPIELE              13.983.809     > 99,99 %" || fail "passed: $(row 12)"
keys E
wait_for "(R) Ü C K B L I C K"

# The backtest over the newest 20 draws.
keys R
wait_for "PARAMETER OK?"
row 4 | grep -qF "MÖGLICH: 1 BIS 592" || fail "steps: $(row 4)"
keys N 2 0 Enter
wait_for "PARAMETER OK? --->"
keys J
wait_for "SEITE  1 VON  5" 30
row 3 | grep -qF " RÜCKBLICK ÜBER DIE NEUESTEN 20 ZIEHUNGEN (ZIEHUNG 581 BIS 600)" || fail "overview: $(row 3)"
[ -s "$WORK/rueck.dat" ] || fail "rueck.dat not written"
keys W W W W
wait_for "ABWEICHUNG VOM ZUFALL IN STANDARDABWEICHUNGEN"
keys E M
wait_menu

# The result file in the output menu.
keys 5
wait_for "(B) I L A N Z  -  R Ü C K B L I C K"
keys B
wait_for "PARAMETER OK?"
keys J
wait_for "RÜCKBLICK ÜBER DIE NEUESTEN 20 ZIEHUNGEN"
keys E
wait_for "PARAMETER OK?"
keys M
wait_for "(B) I L A N Z"
keys M
wait_menu
keys 6
status=$(wait_exit 30)
[ "$status" = "0" ] || fail "exit status $status"
for f in resu.dat comb.dat refe.dat redu.dat; do [ ! -e "$WORK/$f" ] || fail "$f written"; done
cmp -s "$SRC/tests/fixtures/erfunden/fsa49.ini" "$WORK/fsa49.dat" || fail "the history changed"
# The Superzahl page went to the printer: code page 437 under its page header.
head -c 80 "$PRN" | iconv -f CP437 -t UTF-8 | grep -qF "═══    S U P E R Z A H L     ═══" || fail "printout header"
grep -qa "KEINE ZIEHUNG DES BEREICHS HAT EINE BEKANNTE SUPERZAHL." "$PRN" || fail "printout body"

# Without a UTF-8 locale the chart comes through the line-drawing set.
next_server
start LANG=C LC_ALL=C --
wait_menu 30
keys 7
wait_for "(R) UE C K B L I C K"
keys H
wait_for "GEWINNZAHLEN DER NEUESTEN 600 ZIEHUNGEN"
row 20 | grep -qF "0000000 0011111" || fail "plain number labels: $(row 20)"
# The columns and the band are the block and the checker board of the set
# (the pane holds their letters, "a" and "0", or "#" where the terminal has
# no block).
row 18 | grep -qE "([0#]{7} ){6}[0#]{7}" || fail "plain columns: $(row 18)"
screen_text | sed -n 6,17p | grep -q "aaaa" || fail "plain band: $(screen_text)"
keys E M
wait_menu
keys 6
[ "$(wait_exit 10)" = "0" ] || fail "exit status after LANG=C"
echo "PASS statistics"
