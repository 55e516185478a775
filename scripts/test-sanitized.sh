#!/usr/bin/env bash
# Builds Numoral with AddressSanitizer and UndefinedBehaviorSanitizer (clang, preset
# "sanitize", in build-sanitize/) and runs its tests there, the fuzzer's included.
# Expects the packages of scripts/setup.sh; installs clang and libFuzzer when missing.
# Exits non-zero when the build or any test fails.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/packages.sh"
install_missing clang libclang-rt-14-dev

cd "$(dirname "${BASH_SOURCE[0]}")/.."
cmake --preset sanitize
cmake --build --preset sanitize
ctest --preset sanitize --parallel "$(nproc)"
