#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those missing.
set -euo pipefail
packages=(
  cmake g++ make pkg-config
  libpixman-1-dev libpng-dev libfreetype-dev libfontconfig-dev libpugixml-dev zlib1g-dev
  libcairo2-dev librsvg2-dev libpango1.0-dev fonts-comfortaa fonts-noto-core fonts-noto-cjk
  nlohmann-json3-dev libcli11-dev libgtest-dev libbenchmark-dev libsdl2-dev fonts-liberation2
  openjdk-17-jdk-headless clang libclang-rt-14-dev
  xvfb xdotool x11-apps
  espeak-ng sox
)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}" >/dev/null
fi
