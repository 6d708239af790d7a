#!/usr/bin/env bash
# A terminal smaller than 80 x 25: a German notice instead of a mangled
# screen; once the terminal is large enough the program shows its screen and
# takes keys again, also after shrinking in the middle of a form.
source "$(dirname "$0")/lib.sh"

NOTICE="Das Terminal ist zu klein"

resize() { tmux -L "$SOCK" resize-window -t 0 -x "$1" -y "$2"; }

seed_demo
start_sized 70 20 --
wait_for "$NOTICE"
screen_text | grep -qF "80 x 25" || fail "the notice does not name the size needed"
screen_text | grep -qF "PROGRAMM--FUNKTIONEN" && fail "menu drawn on a 70 x 20 terminal"

resize 80 25
wait_menu
screen_text | grep -qF "$NOTICE" && fail "notice left on the screen"
row 1 | grep -qF "═══════════════════════════   PROGRAMM--FUNKTIONEN   ═══════════════════════════" || fail "title line after the resize"

# Shrinking in the middle of the reduction form and growing again shows the
# form as it was, and its prompt still answers.
keys 3
wait_for "PARAMETER OK?"
resize 79 25
wait_for "$NOTICE"
resize 100 30
wait_for "ZAHLEN-REDUKTION"
row 4 | grep -qF "   REDUKTIONSFEHLER ---> 0   (0 - 3)   AUSWERTEBEREICH ---> 8     (8  - 9999)" || fail "form row 4 after the resize"
row 23 | grep -qF "J=JA / N=NEU / M=MENUE" || fail "prompt after the resize"
keys M
wait_menu
keys 6
status=$(wait_exit 10)
[ "$status" = "0" ] || fail "exit status $status"
echo "PASS terminal_size"
