# Helpers for the real-terminal tests: the built binary in its own tmux
# server at 80 x 25, in a fresh temporary directory.
set -euo pipefail

BIN=$(realpath "${1:?usage: test.sh path/to/lotto49}")
SRC=${LOTTO49_SOURCE:-$(cd "$(dirname "$0")/../.." && pwd)}
WORK=$(mktemp -d)
SOCK="lotto49-e2e-$$-$RANDOM"
export LANG=C.UTF-8 LC_ALL=C.UTF-8

cleanup() {
  tmux -L "$SOCK" kill-server 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "---- screen ----" >&2
  screen_text >&2 || true
  exit 1
}

# Copies the invented test history (tests/fixtures/erfunden) into the work directory as a complete set.
seed_demo() {
  cp "$SRC/tests/fixtures/erfunden/fsa49.ini" "$WORK/fsa49.dat"
  cp "$SRC/tests/fixtures/erfunden/datum.ini" "$WORK/datum.dat"
  cp "$SRC/tests/fixtures/erfunden/fsa49.ini" "$WORK/fsa49.bak"
  cp "$SRC/tests/fixtures/erfunden/datum.ini" "$WORK/datum.bak"
  cp "$SRC/tests/fixtures/erfunden/fsa49.ini" "$WORK/fsa49.ini"
  cp "$SRC/tests/fixtures/erfunden/datum.ini" "$WORK/datum.ini"
}

# start [env assignments...] -- [program arguments...]
# (the exit status is recorded, see start_sized below)
start() { start_sized 80 25 "$@"; }

screen_text() { tmux -L "$SOCK" capture-pane -p -t 0 2>/dev/null; }
keys() { tmux -L "$SOCK" send-keys -t 0 "$@"; }

# wait_for TEXT [seconds]: until the screen shows TEXT.
wait_for() {
  local text=$1 limit=${2:-10} i=0
  while [ $i -lt $((limit * 10)) ]; do
    if screen_text | grep -qF -- "$text"; then return 0; fi
    sleep 0.1
    i=$((i + 1))
  done
  fail "screen never showed: $text"
}

# wait_exit [seconds]: until the program has ended; prints its exit status.
wait_exit() {
  local limit=${1:-10} i=0
  while [ $i -lt $((limit * 10)) ]; do
    # A program started by a recording start function leaves its status in
    # a file; the pane's own status is then the shell's, not the program's.
    if [ "${RECORDED:-}" = 1 ]; then
      if [ -s "$WORK/.exit_status" ]; then
        cat "$WORK/.exit_status"
        return 0
      fi
      sleep 0.1
      i=$((i + 1))
      continue
    fi
    # tmux marks the pane dead at the end of its output, which may come
    # before the exit status is collected; wait for the status too.
    if [ "$(tmux -L "$SOCK" display-message -p -t 0 '#{pane_dead}:#{pane_dead_status}#{pane_dead_signal}')" != "1:" ] &&
      [ "$(tmux -L "$SOCK" display-message -p -t 0 '#{pane_dead}')" = "1" ]; then
      tmux -L "$SOCK" display-message -p -t 0 '#{pane_dead_status}'
      return 0
    fi
    sleep 0.1
    i=$((i + 1))
  done
  fail "program did not end"
}

row() { screen_text | sed -n "${1}p"; }

# After "J" on the draw entry form: a date after today or off the draw day
# is asked about first (whether it is depends on today's date); Enter
# stores it all the same.
pass_date_question() {
  local i=0
  while [ $i -lt 100 ]; do
    if screen_text | grep -qF "trotzdem speichern"; then keys Enter; return 0; fi
    if screen_text | grep -qF "<RETURN> = Speichern"; then return 0; fi
    sleep 0.1
    i=$((i + 1))
  done
  fail "neither the date question nor the store prompt"
}

# ---- additions for the further real-terminal tests ----

# start_sized COLS ROWS [env assignments...] -- [program arguments...]:
# like start, on a terminal of the given size. A shell around the program
# records its exit status for wait_exit: tmux at times leaves an ended pane
# process unreaped, so that the pane is dead but has no status.
start_sized() {
  local cols=$1 rows=$2 envs=() args=()
  shift 2
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do envs+=("$1"); shift; done
  [ "${1:-}" = "--" ] && shift
  args=("$@")
  rm -f "$WORK/.exit_status"
  RECORDED=1
  printf 'set -g remain-on-exit on\nset -g status off\n' > "$WORK/.tmux.conf"
  tmux -L "$SOCK" -f "$WORK/.tmux.conf" new-session -d -x "$cols" -y "$rows" -c "$WORK" \
    env TERM=xterm-256color "${envs[@]}" \
    sh -c '"$@"; echo "$?" > .exit_status' lotto49-e2e "$BIN" "${args[@]}"
}


# start_script SCRIPT: runs a bash script in the pane at 80 x 25 (BIN is
# exported to it), for tests that look at the terminal after the program.
start_script() {
  printf 'set -g remain-on-exit on\nset -g status off\n' > "$WORK/.tmux.conf"
  tmux -L "$SOCK" -f "$WORK/.tmux.conf" new-session -d -x 80 -y 25 -c "$WORK" \
    env TERM=xterm-256color BIN="$BIN" bash -c "$1"
}

# The screen with its colour and attribute escape sequences.
screen_escapes() { tmux -L "$SOCK" capture-pane -p -e -t 0 2>/dev/null; }
# pane FORMAT: a tmux format of the pane, e.g. '#{alternate_on}'.
pane() { tmux -L "$SOCK" display-message -p -t 0 "$1"; }

# next_server: ends this test's tmux server, so that the next start gets a
# fresh one under a new name.
next_server() { tmux -L "$SOCK" kill-server 2>/dev/null || true; SOCK="${SOCK}x"; }

# wait_gone TEXT [seconds]: until the screen no longer shows TEXT.
wait_gone() {
  local text=$1 limit=${2:-10} i=0
  while [ $i -lt $((limit * 10)) ]; do
    if ! screen_text | grep -qF -- "$text"; then return 0; fi
    sleep 0.1
    i=$((i + 1))
  done
  fail "screen kept showing: $text"
}

# wait_row N TEXT [seconds]: until screen row N contains TEXT.
wait_row() {
  local n=$1 text=$2 limit=${3:-10} i=0
  while [ $i -lt $((limit * 10)) ]; do
    if row "$n" | grep -qF -- "$text"; then return 0; fi
    sleep 0.1
    i=$((i + 1))
  done
  fail "row $n never showed: $text"
}

# The main menu is up and waiting for a choice.
wait_menu() { wait_for "AUSWAHL >" "${1:-15}"; wait_for "PROGRAMM--FUNKTIONEN" 2; }

# seed_long_history N: an evaluation file of N draws (the demo history
# repeated), with datum.dat and both backups, for runs long enough to abort.
seed_long_history() {
  awk -v n="$1" '{ line[NR] = $0 } END { for (i = 0; i < n; i++) print line[i % NR + 1] }' \
    "$SRC/tests/fixtures/erfunden/fsa49.ini" > "$WORK/fsa49.dat"
  cp "$SRC/tests/fixtures/erfunden/datum.ini" "$WORK/datum.dat"
  cp "$WORK/fsa49.dat" "$WORK/fsa49.bak"
  cp "$SRC/tests/fixtures/erfunden/datum.ini" "$WORK/datum.bak"
}

# The integers of a data file, one a line (CR LF and blanks dropped).
numbers_of() { tr -s ' \r\n' '\n\n\n' < "$1" | sed '/^$/d'; }

# From the output settings form back to the main menu, then the program end
# with choice 6 and exit status 0.
quit_from_output_settings() {
  keys M
  wait_for "(K) O M B I N A T I O N E N"
  keys M
  wait_menu
  keys 6
  local status
  status=$(wait_exit 10)
  [ "$status" = "0" ] || fail "exit status $status"
}
