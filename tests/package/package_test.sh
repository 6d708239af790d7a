#!/usr/bin/env bash
# The Debian package of a build tree: two cpack runs a second apart give the
# same bytes; unpacked into a scratch root (dpkg-deb -x) both programs start,
# and the files Debian requires are there, compressed where they must be.
set -u
build=$(realpath "${1:?usage: package_test.sh BUILD_DIR}")
for tool in dpkg-deb dpkg-shlibdeps; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is missing (Debian packages dpkg, dpkg-dev): no .deb can be built and unpacked"
    exit 77
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

for run in 1 2; do
  [ "$run" = 2 ] && sleep 1  # a second later: no file time may depend on the clock
  (cd "$build" && cpack -G DEB -B "$work/run$run") >"$work/cpack$run.log" 2>&1 ||
    { cat "$work/cpack$run.log"; fail "cpack"; }
done
deb=$(ls "$work"/run1/lotto49_*.deb)
cmp -s "$deb" "$work/run2/${deb##*/}" || {
  diff <(dpkg-deb -c "$deb") <(dpkg-deb -c "$work/run2/${deb##*/}")
  fail "two cpack runs gave different packages"
}

root="$work/root"
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x"
"$root/usr/bin/lotto49" --version | grep -q '^lotto49 [0-9]' || fail "lotto49 --version from the package"
"$root/usr/bin/lotto49-import" --version | grep -q '^lotto49-import [0-9]' || fail "lotto49-import --version from the package"

doc="$root/usr/share/doc/lotto49"
head -n 1 "$doc/copyright" | grep -qF "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ||
  fail "copyright is not in the machine-readable format"
grep -q "^License: Expat$" "$doc/copyright" || fail "copyright names no licence"
for file in "$doc/changelog.Debian.gz" "$doc/README.md.gz" \
            "$root/usr/share/man/man1/lotto49.1.gz" "$root/usr/share/man/man1/lotto49-import.1.gz"; do
  gzip -t "$file" 2>/dev/null || fail "${file#"$root"} missing or not gzip"
done
[ -z "$(find "$root/usr/share/doc" -type f ! -name '*.gz' ! -name copyright)" ] ||
  fail "uncompressed documents: $(find "$root/usr/share/doc" -type f ! -name '*.gz' ! -name copyright)"
dpkg-deb --fsys-tarfile "$deb" | tar -tv | awk '$2 != "root/root" { bad = 1; print "FAILED: owner " $2 " of " $6 } END { exit bad }' ||
  exit 1
version=$(dpkg-deb -f "$deb" Version)
zcat "$doc/changelog.Debian.gz" | head -n 1 | grep -qF "lotto49 ($version)" ||
  fail "changelog.Debian.gz does not start with version $version"
dpkg-deb -f "$deb" Depends | grep -qE '(^|, )libc6 \(>= [0-9.]+\)' ||
  fail "Depends has no versioned libc6: $(dpkg-deb -f "$deb" Depends)"
echo "package $deb: reproducible, installs and runs"
