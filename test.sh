#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (on a virtual display, so GUI tests can
# make windows). Arguments go to CMake, e.g. -DZERAZAV_SANITIZE=ON with BUILD_DIR=build-asan.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh "$@"
cd "${BUILD_DIR:-build}"
xvfb-run -a -s "-screen 0 1920x1080x24" ctest --output-on-failure -j "$(nproc)"
