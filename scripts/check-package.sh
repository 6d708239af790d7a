#!/usr/bin/env bash
# Checks a built .deb: lintian finds no error and no warning (the package's
# own overrides hold the explained exceptions), and both programs are
# hardened: position-independent, full RELRO with immediate binding, stack
# protector, and fortified libc calls wherever the compiler could use them.
set -euo pipefail
deb=${1:?usage: check-package.sh PACKAGE.deb}

echo "== check-package $deb"
# Overridden tags are shown ("O:") with the reason; only errors ("E:") and
# warnings ("W:") that no override explains fail the check.
status=0
report=$(lintian --display-level '>=info' --show-overrides "$deb" 2>&1) || status=$?
grep -v '^running with root privileges' <<<"$report" || true
if grep -qE '^[EW]: ' <<<"$report"; then
  echo "check-package: lintian reports errors or warnings"
  exit 1
fi
[ "$status" -eq 0 ] || { echo "check-package: lintian failed (status $status)"; exit 1; }

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
failures=0
for program in "$root"/usr/bin/*; do
  name=${program##*/}
  header=$(readelf -h -W "$program")
  dynamic=$(readelf -d -W "$program")
  segments=$(readelf -l -W "$program")
  symbols=$(readelf --dyn-syms -W "$program")
  found=()
  missing=()
  check() { if eval "$2"; then found+=("$1"); else missing+=("$1"); fi; }
  check PIE 'grep -q "Type:[[:space:]]*DYN" <<<"$header" && grep -q "FLAGS_1.*PIE" <<<"$dynamic"'
  check RELRO 'grep -q GNU_RELRO <<<"$segments"'
  check BIND_NOW 'grep -qE "BIND_NOW|FLAGS_1.*NOW" <<<"$dynamic"'
  check stack-protector 'grep -q __stack_chk_fail <<<"$symbols"'
  fortified=$(grep -oE '\b__[a-z0-9_]+_chk\b' <<<"$symbols" | sort -u | tr '\n' ' ' || true)
  echo "hardening $name: ${found[*]}${missing:+; MISSING: ${missing[*]}}; fortified calls: ${fortified:-none the compiler could check}"
  [ ${#missing[@]} -eq 0 ] || failures=$((failures + 1))
done
[ "$failures" -eq 0 ] || { echo "check-package: hardening missing"; exit 1; }
echo "check-package: $deb is clean"
