#!/usr/bin/env bash
# After a ctest run: which tests were skipped, and why. ctest itself only
# marks them "Skipped"; the reason is in each test's output, which ctest
# keeps in Testing/Temporary/LastTest.log: a GoogleTest skip message (the
# lines after "file:line: Skipped") or a script's "SKIP: reason" line.
set -euo pipefail
build=${1:?usage: skip-reasons.sh BUILD_DIR}
log="$build/Testing/Temporary/LastTest.log"
[ -f "$log" ] || exit 0

reasons=$(awk '
  /^[0-9]+\/[0-9]+ Testing: / { sub(/^[0-9]+\/[0-9]+ Testing: /, ""); name = $0; inSkip = 0; next }
  /: Skipped$/ { inSkip = 1; reason = ""; next }
  inSkip && /^\[  SKIPPED \]/ { inSkip = 0; print (reason == "" ? "(no reason given)" : reason) "\t" name; next }
  inSkip { reason = (reason == "" ? $0 : reason " " $0); next }
  /^SKIP: / { sub(/^SKIP: /, ""); print $0 "\t" name }
' "$log" | sort)
[ -n "$reasons" ] || exit 0

echo "Skipped tests ($(wc -l <<<"$reasons")), by reason:"
cut -f1 <<<"$reasons" | uniq -c | while read -r count reason; do
  echo "  $reason: $count"
  awk -F '\t' -v r="$reason" '$1 == r { print "      " $2 }' <<<"$reasons"
done
# The usual cause in a plain clone: the real draw histories beside it.
shared=$(grep -h -m1 -o 'LOTTO49_SHARED_DATA=[^;"]*' "$build/CTestTestfile.cmake" "$build"/*/CTestTestfile.cmake \
  "$build"/*/*/CTestTestfile.cmake 2>/dev/null | head -n 1 | cut -d= -f2- || true)
if [ -n "$shared" ] && [ ! -d "$shared" ]; then
  shared=$(realpath -m "$shared")
  echo "  (the real draw histories are read from $shared, which does not exist)"
fi
