#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing.
set -euo pipefail
packages=(cmake g++ pkg-config libcairo2-dev libpango1.0-dev libsdl2-dev libsdl2-mixer-dev libpugixml-dev
          nlohmann-json3-dev zlib1g-dev libgtest-dev libbenchmark-dev xvfb xauth fonts-dejavu-core fonts-noto-core
          fonts-noto-cjk
          clang libclang-rt-14-dev)  # the fuzz targets: clang and its libFuzzer runtime
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}" >/dev/null
fi
