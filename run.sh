#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program. Arguments go to the program
# (a first argument naming a .pjxml file is opened at start-up).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
if [ -z "${DISPLAY:-}" ]; then
    echo "There is no display (DISPLAY is not set), so the program cannot show its window."
    echo "To run it on a virtual display:  xvfb-run -a -s '-screen 0 1920x1080x24' ./build/TarnetZerazav"
    exit 1
fi
exec ./build/TarnetZerazav "$@"
