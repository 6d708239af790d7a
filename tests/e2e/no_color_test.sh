#!/usr/bin/env bash
# The colour scheme as the terminal receives it: yellow on black with green
# title and highlight on a colour terminal; with NO_COLOR set, or on a
# terminal without colours, the monochrome scheme (default colours, the
# title and highlight pairs in reverse video, no colour at all).
source "$(dirname "$0")/lib.sh"

seed_demo

# The SGR parameters used on the screen, one a line.
sgr_parameters() {
  screen_escapes | grep -oE $'\e\\[[0-9;]*m' | tr -d $'\e[m' | tr ';' '\n' | sed 's/^$/0/' | sort -u
}
# A colour parameter: 30-38, 40-48, 90-97, 100-107 (39 and 49 are the defaults).
colour_parameters() { sgr_parameters | grep -E '^(3[0-8]|4[0-8]|9[0-7]|10[0-7])$' || true; }

# One run per case: the main menu and the draw entry screen, then the end.
# case: name, the environment, whether colours are expected.
check_case() {
  local name=$1 env=$2 coloured=$3
  start "$env" --
  wait_menu
  for screen in menu entry; do
    if [ "$screen" = entry ]; then
      keys 4
      wait_for "G E W I N N - ERMITTLUNG"
    fi
    local colours
    colours=$(colour_parameters | tr '\n' ' ')
    if [ "$coloured" = yes ]; then
      # yellow text (bright yellow 93, or 33 with bold) and the green title
      echo "$colours" | grep -qE '(^| )(93|33) ' || fail "$name $screen: no yellow text ($colours)"
      echo "$colours" | grep -qE '(^| )42 ' || fail "$name $screen: no green title ($colours)"
    else
      [ -z "$colours" ] || fail "$name $screen: colour in the monochrome scheme: $colours"
      # The title text itself is in reverse video.
      screen_escapes | sed -n 1p | grep -qE $'\e\\[([0-9;]*;)?7m' || fail "$name $screen: title not in reverse video"
    fi
  done
  keys M
  wait_menu
  keys 6
  local status
  status=$(wait_exit 10)
  [ "$status" = "0" ] || fail "$name: exit status $status $(pane "#{pane_dead_signal} #{pane_pid}")"
  next_server
}

check_case colour      "TERM=xterm-256color" yes
check_case no_color    "NO_COLOR=1"          no
check_case no_colours  "TERM=vt100"          no
echo "PASS no_color"
