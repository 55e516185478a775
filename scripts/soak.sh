#!/usr/bin/env bash
# The window's long run: 100,000 changes (or CHANGES) from the seeded mix of
# tests/window_soak_test.cpp, in the optimised build (build/), on Qt's offscreen
# platform. Prints resident memory after 1,000 changes, every 10,000 and at the end,
# the growth, the peak, the warnings counted, the wall time and the mix; exits
# non-zero when a change leaves a wrong row, a warning appears or resident memory grows
# by more than 2 MiB. The test suite runs the same program with 3,000 changes.
#
# Usage: scripts/soak.sh [CHANGES]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
changes=${1:-100000}

[ -f build/build.ninja ] || cmake --preset default
cmake --build --preset default --target numoral_window_soak

# A runtime folder of its own, so that Qt has no cause to warn about a missing one.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=offscreen \
    build/tests/numoral_window_soak "$changes" --gtest_brief=1
