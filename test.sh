#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
export NUMORAL_WITH_FONT_TOOLS=1  # the font tests read and remake the fonts
source scripts/setup.sh
ctest --preset default --parallel "$(nproc)"
