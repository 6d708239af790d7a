#!/usr/bin/env bash
# A journal someone else left in the data directory, at a real start: a FIFO,
# a link to a file outside, a torn one whose paths hold a NUL byte or lead
# outside. None blocks or changes anything; each is set aside and named on
# rows 24 and 25, and Enter goes on to the menu.
source "$(dirname "$0")/lib.sh"

OUT=$(mktemp -d)
trap 'cleanup; rm -rf "$OUT"' EXIT

outside_sums() { (cd "$OUT" && find . -type f -print0 | sort -z | xargs -0 md5sum); }
data_sums() { (cd "$WORK" && md5sum fsa49.dat datum.dat fsa49.bak datum.bak); }

#             name  how the journal is made (in $WORK)
journal_case() {
  local name=$1 make=$2
  rm -rf "$WORK"/* "$WORK"/.lotto49.* "$OUT"/* "$OUT"/.[!.]*
  seed_demo
  printf 'outside\n' > "$OUT/victim"
  printf 'planted\n' > "$OUT/.victim.tmp-1-1"
  (cd "$WORK" && eval "$make")
  local outside data
  outside=$(outside_sums)
  data=$(data_sums)
  start --
  wait_for ".lotto49.journal abgelehnt" 10 || fail "$name: not named"
  row 25 | grep -qF "Aufbewahrt als .lotto49.journal.abgelehnt" || fail "$name: row 25: $(row 25)"
  keys Enter
  wait_menu
  [ "$(outside_sums)" = "$outside" ] || fail "$name: a file outside changed"
  [ "$(data_sums)" = "$data" ] || fail "$name: a data file changed"
  [ ! -e "$WORK/.lotto49.journal" ] && [ ! -L "$WORK/.lotto49.journal" ] || fail "$name: the journal stays"
  keys 6
  [ "$(wait_exit 10)" = "0" ] || fail "$name: exit status"
  next_server
}

journal_case "a FIFO" 'mkfifo .lotto49.journal'
journal_case "a link outside" "printf 'lotto49 journal 1\n0\n' > '$OUT/journal'; ln -s '$OUT/journal' .lotto49.journal"
journal_case "NUL in a path, torn" \
  "printf 'lotto49 journal 1\n1\n0 0 21:fsa49.dat\\000/.x.tmp-1-1 12:fsa49.dat\\000/x\n' > .lotto49.journal"
temporary="$OUT/.victim.tmp-1-1"
target="$OUT/victim"
journal_case "a path outside, torn" \
  "printf 'lotto49 journal 1\n1\n8 0 ${#temporary}:$temporary ${#target}:$target\n' > .lotto49.journal"
echo "PASS journal"
