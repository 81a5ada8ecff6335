#!/usr/bin/env bash
# Installs the Debian packages that building, testing, fuzzing and running RZT need,
# only when some are missing; quiet when everything is there.
set -euo pipefail
packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libjpeg62-turbo-dev libfreexl-dev
  libgtest-dev libbenchmark-dev
  fonts-wine xvfb xauth
  qt6-qpa-plugins openbox x11-utils xdotool imagemagick
  clang libclang-rt-14-dev llvm-14
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
