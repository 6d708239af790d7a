#!/usr/bin/env bash
# Terminals the program meets on minimal installs: TERM=dumb and an unknown
# TERM are refused with a German message and status 1 before anything is
# drawn; without a UTF-8 locale the umlauts are spelled out and the text
# after them keeps its column; the notice of a terminal one row too small
# breaks between words, in either locale.
source "$(dirname "$0")/lib.sh"

# Everything the pane received, wrapped lines joined (an ended pane scrolls
# its first line into the history).
all_text() { tmux -L "$SOCK" capture-pane -p -J -S - -t 0; }

seed_demo

# refused NAME MESSAGE [env assignments...]
refused() {
  local name=$1 message=$2
  shift 2
  start "$@" --
  local status
  status=$(wait_exit 10)
  [ "$status" = "1" ] || fail "$name: exit status $status"
  all_text | grep -qF "lotto49: $message" || fail "$name: no message \"$message\""
  [ "$(pane '#{alternate_on}')" = "0" ] || fail "$name: left the alternate screen on"
  next_server
}
no_cursor='Das Terminal "dumb" kann den Cursor nicht setzen: lotto49 braucht ein Bildschirm-Terminal mit mindestens 80 x 25 Zeichen'
refused dumb "$no_cursor (TERM prüfen, z. B. TERM=xterm)." TERM=dumb
refused dumb_ascii "$no_cursor (TERM pruefen, z. B. TERM=xterm)." TERM=dumb LANG=C LC_ALL=C
refused unknown 'Das Terminal "lotto49-unbekannt" kann nicht verwendet werden (TERM prüfen).' TERM=lotto49-unbekannt

# Without UTF-8: the refusal of the draw entry form, "überprüfen!" in the
# top right corner, starts in its column 62 as "ueberpruefen!".
start LANG=C LC_ALL=C --
wait_menu
keys 4
wait_for "PARAMETER OK?"
keys N
for n in 1 1 1 1 1 1 1 0 0; do keys "$n" Enter; done
wait_for "PARAMETER OK? --->  "
keys J
wait_for "ueberpruefen!"
[ "$(row 2 | cut -c 62-74)" = "ueberpruefen!" ] || fail "corner message: $(row 2)"
[ "$(row 1 | cut -c 62-77)" = "bitte Eingabe(n)" ] || fail "corner message, first line: $(row 1)"
screen_text | grep -q 'überprüf\|uberpruf' && fail "umlauts written without UTF-8"
keys M
wait_menu
keys 6
[ "$(wait_exit 10)" = "0" ] || fail "exit status after LANG=C"
next_server

# 80 x 24: the notice in two lines, broken between two words.
for locale in C.UTF-8 C; do
  start_sized 80 24 LANG=$locale LC_ALL=$locale --
  wait_for "Das Terminal ist zu klein"
  if [ "$locale" = C ]; then last="Bitte vergroessern."; else last="Bitte vergrößern."; fi
  [ "$(row 1 | sed 's/ *$//')" = "Das Terminal ist zu klein: mindestens 80 x 25 Zeichen $( [ "$locale" = C ] && echo noetig || echo nötig) (jetzt 80 x 24)." ] ||
    fail "$locale notice, first line: $(row 1)"
  [ "$(row 2 | sed 's/ *$//')" = "$last" ] || fail "$locale notice, second line: $(row 2)"
  tmux -L "$SOCK" resize-window -t 0 -x 80 -y 25
  wait_menu
  keys 6
  [ "$(wait_exit 10)" = "0" ] || fail "exit status after the notice ($locale)"
  next_server
done
echo "PASS plain_terminals"
