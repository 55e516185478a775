#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
export NUMORAL_WITH_ASSET_TOOLS=1  # the asset tests read and remake fonts and pictures
source scripts/setup.sh
ctest --preset default --parallel "$(nproc)"
