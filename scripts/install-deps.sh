#!/usr/bin/env bash
# Installs the Debian packages that building lotto49 needs, and only those
# that are missing. Uses sudo when not run as root.
# Alone it installs what building the programs needs (`make run`);
# `install-deps.sh test` adds what the tests and benchmarks need (GoogleTest,
# Google Benchmark, tmux, clang, a browser for the statistics page);
# `install-deps.sh package` what building and checking the .deb needs
# (lintian, hardening-check from devscripts); `install-deps.sh format` the
# checkers of the house style (clang-format, clang-tidy).
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config libncurses-dev)
for extra in "$@"; do
  case $extra in
    test) packages+=(dpkg-dev libgtest-dev libgmock-dev libbenchmark-dev tmux clang chromium) ;;
    package) packages+=(dpkg-dev lintian binutils devscripts) ;;
    format) packages+=(clang-format clang-tidy) ;;
    *) echo "install-deps: unknown set '$extra' (known: test, package, format)" >&2; exit 2 ;;
  esac
done
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present (${packages[*]})"
  exit 0
fi
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "install-deps: installing ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
