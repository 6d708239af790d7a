#!/usr/bin/env bash
# Installs the Debian packages that building and testing lotto49 needs,
# and only those that are missing. Uses sudo when not run as root.
# `install-deps.sh test` adds what only the tests need (a browser for the
# statistics page); `install-deps.sh package` what building and checking the
# .deb needs.
set -euo pipefail
packages=(cmake ninja-build g++ dpkg-dev libncurses-dev libgtest-dev libgmock-dev libbenchmark-dev tmux clang)
for extra in "$@"; do
  case $extra in
    test) packages+=(chromium) ;;
    package) packages+=(lintian binutils) ;;
    *) echo "install-deps: unknown set '$extra' (known: test, package)" >&2; exit 2 ;;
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
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
