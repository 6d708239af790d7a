#!/usr/bin/env bash
# Checks programs for the hardening Debian gives its packages, with Debian's
# hardening-check (package devscripts): position-independent, stack
# protector, fortified libc calls, read-only relocations, immediate binding,
# stack clash and control-flow protection. Any "no" fails.
# hardening-check finds stack clash probes only in frames of variable size;
# where it says "unknown", the probes of the fixed frames (sub of one page,
# then a touch of the new stack top) are looked for in the disassembly.
# Usage: check-hardening.sh PROGRAM...
set -uo pipefail
[ $# -gt 0 ] || { echo "usage: check-hardening.sh PROGRAM..." >&2; exit 2; }
if ! command -v hardening-check >/dev/null; then
  echo "check-hardening: hardening-check is missing (Debian package devscripts)"
  exit 1
fi
failures=0
for program in "$@"; do
  report=$(hardening-check "$program" 2>&1)
  echo "$report"
  if grep -q ': no' <<<"$report"; then
    echo "check-hardening: ${program##*/}: $(grep ': no' <<<"$report" | sed 's/^ *//; s/:.*//' | paste -sd, -) missing"
    failures=$((failures + 1))
  elif grep -q 'Stack clash protection: unknown' <<<"$report"; then
    if objdump -d -M intel --no-show-raw-insn "$program" |
       grep -A1 -E 'sub +rsp,0x1000$' | grep -qE 'or +QWORD PTR \[rsp(\+0x[0-9a-f]+)?\],0x0'; then
      echo " Stack clash protection: yes (probes of fixed frames found)"
    else
      echo "check-hardening: ${program##*/}: Stack clash protection missing"
      failures=$((failures + 1))
    fi
  fi
done
[ "$failures" -eq 0 ]
