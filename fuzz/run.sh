#!/usr/bin/env bash
# `make fuzz`: runs every fuzz target for a bounded time, one after the other.
# Usage: fuzz/run.sh BUILD SECONDS. What a target finds lands in
# BUILD/fuzz/funde/<target>/; the corpus grows in BUILD/fuzz/corpus/<target>/
# and starts from the seeds committed in fuzz/corpus/<target>/.
set -euo pipefail
build=${1:-build}
sekunden=${2:-600}
here=$(cd "$(dirname "$0")" && pwd)
if [ ! -x "$build/bin/fuzz_strtoint" ]; then
    echo "$build/bin has no fuzz targets: build them with clang-14 and libclang-rt-14-dev" \
         "(TARVELLO_BUILD_FUZZ=ON)" >&2
    exit 1
fi
for ziel in fuzz_strtoint fuzz_spiel fuzz_replay fuzz_teilergebnis fuzz_variante fuzz_direktive; do
    programm="$build/bin/$ziel"
    [ -x "$programm" ] || continue  # the readers' targets come with the tools
    corpus="$build/fuzz/corpus/$ziel"
    funde="$build/fuzz/funde/$ziel"
    mkdir -p "$corpus" "$funde"
    echo "== $ziel for $sekunden s"
    "$programm" -max_total_time="$sekunden" -print_final_stats=1 -artifact_prefix="$funde/" \
        "$corpus" "$here/corpus/$ziel"
done
