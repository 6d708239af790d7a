#!/usr/bin/env bash
# scripts/check-hardening.sh passes a program built with every hardening
# flag and fails one that lacks a single flag, naming what is missing.
set -u
src=$(realpath "${1:?usage: hardening_check_test.sh SOURCE_DIR}")
for tool in hardening-check objdump g++; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is missing (Debian packages devscripts, binutils, g++): no hardening to check"
    exit 77
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; exit 1; }
# A fortifiable call with a known size, and a frame larger than a page.
cat >"$work/probe.cpp" <<'CPP'
#include <cstdio>
#include <cstring>
int main(int argc, char** argv) {
  char big[20000];
  std::snprintf(big, sizeof big, "%s %d", argv[0], argc);
  return static_cast<int>(std::strlen(big)) % 7;
}
CPP
all=(-O2 -D_FORTIFY_SOURCE=2 -fstack-protector-strong -fstack-clash-protection -fcf-protection -fPIE -pie
     -Wl,-z,relro -Wl,-z,now -Wl,-z,ibt -Wl,-z,shstk)
g++ "${all[@]}" "$work/probe.cpp" -o "$work/hardened" || fail "cannot build the hardened probe"
bash "$src/scripts/check-hardening.sh" "$work/hardened" >"$work/out" 2>&1 || { cat "$work/out"; fail "a fully hardened program fails"; }

#     flag left out          what the check names
while read -r flag told; do
  kept=()
  for f in "${all[@]}"; do [ "$f" = "$flag" ] || kept+=("$f"); done
  case $flag in -fPIE) kept=("${kept[@]/-pie/-no-pie}") ;; esac
  g++ "${kept[@]}" "$work/probe.cpp" -o "$work/weak" || fail "cannot build the probe without $flag"
  if bash "$src/scripts/check-hardening.sh" "$work/weak" >"$work/out" 2>&1; then
    cat "$work/out"; fail "without $flag the check passes"
  fi
  grep -q "missing" "$work/out" && grep -qF "$told" "$work/out" || { cat "$work/out"; fail "without $flag: '$told' not named"; }
done <<'CASES'
-Wl,-z,now Immediate binding
-D_FORTIFY_SOURCE=2 Fortify Source functions
-fstack-protector-strong Stack protected
-fstack-clash-protection Stack clash protection
-Wl,-z,ibt Control flow integrity
-fPIE Position Independent Executable
CASES
echo "check-hardening passes a hardened program and names each missing flag"
