#!/usr/bin/env bash
# Printing the draw history to a file printer (LOTTO49_PRINTER=path): the
# bytes are code page 437 with CR LF, a page header on every page, a form feed
# between pages and at the end; the screen stays on the settings form.
source "$(dirname "$0")/lib.sh"

seed_demo
PRN="$WORK/printout.prn"

# The expected printout of the history with `per` lines a page, form feed at
# the end only, built from the file itself.
expected_printout() {
  LC_ALL=C awk -v per="$1" -v title="   AUSWERTE - D A T E I   " '
    function rule(   i, s) { s = ""; for (i = 0; i < 27; i++) s = s "\315"; return s }
    function header() {
      page++
      printf "%s%s%s\r\n\r\n%66sSEITE: %4d\r\n \r\n", rule(), title, rule(), "", page
    }
    { line[NR] = $0 }
    END {
      header()
      on = 0
      for (j = 1; j <= NR; j++) {
        split(line[j], n, " ")
        printf "  %4d.", j
        for (i = 1; i <= 6; i++) printf "  %2d", n[i]
        printf "  :%2d\r\n", n[7]
        if (++on == per && j < NR) { printf "\f\r\n"; header(); on = 0 }
      }
      printf "\f\r\n"
    }' "$WORK/fsa49.dat"
}

start "LOTTO49_PRINTER=$PRN" --
wait_menu
keys 5
wait_for "(A) U S W E R T E  -  D A T E I"
keys A
wait_for "PARAMETER OK?"
# BILDSCHIRM N, DRUCKER J, ZEILEN/SEITE 7, VORSCHUB ANFANG and ENDE kept.
keys N
wait_for "NEU"
keys N J 7 Enter Enter Enter
wait_row 8 "ZEILEN/SEITE    ---> 7 " 5
wait_for "PARAMETER OK? --->  "
keys J
expected_printout 7 > "$WORK/expected.prn"
i=0
until [ -f "$PRN" ] && [ "$(stat -c %s "$PRN")" -ge "$(stat -c %s "$WORK/expected.prn")" ]; do
  i=$((i + 1)); [ $i -lt 150 ] || fail "printout incomplete: $(stat -c %s "$PRN" 2>/dev/null) bytes"; sleep 0.1
done
wait_for "PARAMETER OK?"
cmp "$WORK/expected.prn" "$PRN" >&2 || fail "printout differs from the expected bytes"
row 4 | grep -qF "   BILDSCHIRM      ---> N    (J/N)" || fail "settings form not shown after printing"
screen_text | grep -qF "(E)NDE" && fail "the history was shown on the screen although BILDSCHIRM is N"

# A second printout is added to the same file, as on paper.
keys J
expected_printout 7 >> "$WORK/expected.prn"
i=0
until [ "$(stat -c %s "$PRN")" -ge "$(stat -c %s "$WORK/expected.prn")" ]; do
  i=$((i + 1)); [ $i -lt 150 ] || fail "second printout incomplete"; sleep 0.1
done
wait_for "PARAMETER OK?"
cmp "$WORK/expected.prn" "$PRN" >&2 || fail "second printout not appended after the first"

quit_from_output_settings
echo "PASS printer"
