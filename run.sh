#!/usr/bin/env bash
# Installs what is missing, builds, and shows today's number in every row.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
# Days since 30 December 1899 of today's local date, the number the program starts with.
today=$(( $(date -u -d "$(date +%F)" +%s) / 86400 + 25569 ))
exec build/cli/numoral-cli --codes -- "$today"
