#!/usr/bin/env bash
# Checks a built .deb: lintian finds no error and no warning (the package's
# own overrides hold the explained exceptions), and both programs are
# hardened as Debian hardens (scripts/check-hardening.sh: hardening-check
# says yes to PIE, stack protector, Fortify, RELRO, BIND_NOW, stack clash and
# control-flow protection).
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
bash "$(dirname "$0")/check-hardening.sh" "$root"/usr/bin/* || { echo "check-package: hardening missing"; exit 1; }
echo "check-package: $deb is clean"
