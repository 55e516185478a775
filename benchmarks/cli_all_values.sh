#!/usr/bin/env bash
# Times `numoral-cli --codes` over all 80,000 values in one process, five runs, and
# prints the median wall time. Usage: benchmarks/cli_all_values.sh [path/to/numoral-cli]
set -euo pipefail
cli=${1:-"$(dirname "$0")/../build/cli/numoral-cli"}
input=$(mktemp)
trap 'rm -f "$input"' EXIT
seq 0 79999 > "$input"
times=()
for _ in 1 2 3 4 5; do
    start=$(date +%s.%N)
    "$cli" --codes < "$input" > /dev/null
    end=$(date +%s.%N)
    times+=("$(awk -v a="$start" -v b="$end" 'BEGIN { print b - a }')")
done
median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n 3p)
printf 'numoral-cli --codes, 80000 values: median %.3f s of 5 runs\n' "$median"
