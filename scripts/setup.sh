#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the studio use (sudo when not root).
#   bash scripts/setup.sh          # the build, the tests, the benchmarks and the studio
#   bash scripts/setup.sh --fuzz   # and clang with its sanitizer runtimes, for scripts/fuzz.sh
set -euo pipefail
packages=(
  build-essential cmake ninja-build
  qtbase5-dev qtscript5-dev zlib1g-dev libdeflate-dev
  libgtest-dev libbenchmark-dev
  fonts-dejavu-core
)
case "${1:-}" in
  --fuzz) packages+=(clang libclang-rt-dev) ;;
  "") ;;
  *) echo "usage: bash scripts/setup.sh [--fuzz]" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
