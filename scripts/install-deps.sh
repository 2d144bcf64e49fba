#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the program and its tests need, when missing.
set -euo pipefail

packages=(
    build-essential cmake ninja-build ccache pkg-config git
    juce-modules-source libcurl4-openssl-dev libssl-dev liblua5.3-dev libasio-dev libjansson-dev
    libavahi-compat-libdnssd-dev libfreetype-dev libpng-dev libjpeg-dev libx11-dev libxext-dev
    libxinerama-dev libxrandr-dev libxcursor-dev libasound2-dev
    googletest libgtest-dev libbenchmark-dev
    clang-14 libclang-rt-14-dev llvm-14
    xvfb xauth x11-utils imagemagick iproute2
    fonts-dejavu-core fonts-noto-core fonts-noto-cjk
    fonts-liberation2 fonts-arphic-gkai00mp
)

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -ne 0 ]; then
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The framework lists only single-face font files (.ttf, .otf), so it never sees the Noto CJK
# collections (.ttc) that carry the Chinese interface languages. A link with the .otf ending makes
# their faces ("Noto Sans CJK SC", ...) visible to it; the file itself is untouched.
cjkLinks=/usr/local/share/fonts/zerazav-cjk
for collection in /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc \
                  /usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc; do
    link="$cjkLinks/$(basename "$collection" .ttc).otf"
    if [ -f "$collection" ] && [ ! -e "$link" ]; then
        $sudo mkdir -p "$cjkLinks"
        $sudo ln -s "$collection" "$link"
    fi
done
