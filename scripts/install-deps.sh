#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the program and its tests need, when missing.
set -euo pipefail

packages=(
    build-essential cmake ninja-build ccache pkg-config git
    juce-modules-source libcurl4-openssl-dev libssl-dev liblua5.3-dev libasio-dev libjansson-dev
    libavahi-compat-libdnssd-dev libfreetype-dev libpng-dev libjpeg-dev libx11-dev libxext-dev
    libxinerama-dev libxrandr-dev libxcursor-dev libasound2-dev
    googletest libgtest-dev
    xvfb xauth x11-utils imagemagick iproute2
    fonts-dejavu-core fonts-noto-core fonts-noto-cjk
    fonts-liberation2 fonts-droid-fallback fonts-arphic-gkai00mp
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
