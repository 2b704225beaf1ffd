#!/usr/bin/env bash
# Runs every benchmark: the programs bench_* that the build put into
# BUILD/bin, then the scripts bench/*/run.sh (each gets BUILD as its argument).
set -euo pipefail
build=${1:-build}
here=$(cd "$(dirname "$0")" && pwd)
shopt -s nullglob
for program in "$build"/bin/bench_*; do
    echo "== $(basename "$program")"
    "$program"
done
for script in "$here"/*/run.sh; do
    echo "== ${script#"$here"/}"
    bash "$script" "$build"
done
