#!/bin/bash
# `cmake --install` of the build tree into a temporary prefix puts every
# installed file where the package expects it.
set -u
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAILED: cmake --install"; exit 1; }
failures=0
for file in bin/lotto49 bin/lotto49-import share/lotto49/fsa49.ini share/lotto49/datum.ini share/lotto49/fsa49.sz \
            share/lotto49/mittwoch/fmi49.ini share/lotto49/mittwoch/datum.ini share/lotto49/mittwoch/fmi49.sz \
            share/lotto49/fsa49.zd share/lotto49/quoten.dat share/lotto49/mittwoch/fmi49.zd share/lotto49/mittwoch/quoten.dat \
            share/doc/lotto49/README.md.gz share/doc/lotto49/copyright; do
  [ -e "$prefix/$file" ] || { echo "FAILED: $file not installed"; failures=$((failures + 1)); }
done
for page in lotto49 lotto49-import; do
  ls "$prefix/share/man/man1/$page.1"* >/dev/null 2>&1 ||
    { echo "FAILED: manual page $page missing"; failures=$((failures + 1)); }
done
"$prefix/bin/lotto49-import" --version | grep -q "^lotto49-import " ||
  { echo "FAILED: installed lotto49-import does not run"; failures=$((failures + 1)); }
[ "$failures" -eq 0 ] && echo "installation complete"
exit "$failures"
