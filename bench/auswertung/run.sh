#!/usr/bin/env bash
# Peak memory of tarvello-auswertung, which must not grow with its work.
#
#   bash bench/auswertung/run.sh BUILD
#
# Each case in a process of its own, LAEUFE times (3 by default), medians:
# a simulation of 10^5 and of 10^7 sessions of 10 coups on the Simulation
# page, a map of 3 x 3 cells of 10^4 and of 10^6 sessions of 10 coups on the
# Raster page, and saving the log of a backtest of 100,000 and of 1,000,000 spins
# (streamed into the file, with the progress values seen and a second save
# cancelled at 30 %, which must leave the first file whole). The figure is
# the growth of the peak resident memory over what the window held before
# the work; both sides of a comparison come from the same run of this script.
set -euo pipefail

build=${1:-build}
programm="$build/bin/auswertung_speicher"
laeufe=${LAEUFE:-3}
if [[ ! -x $programm ]]; then
    echo "$programm not found: build first (make, or cmake --build $build --target auswertung_speicher)" >&2
    exit 1
fi
if [[ ! -r /proc/self/clear_refs ]]; then
    echo "  no /proc/self/clear_refs (Linux only): no memory figures"
    exit 0
fi

# The median of the field `name` over the lines on standard input.
median() {
    tr ' ' '\n' | awk -F= -v n="$1" '$1 == n { print $2 }' | sort -n |
        awk '{ w[NR] = $1 } END { print (NR % 2) ? w[(NR + 1) / 2] : (w[NR / 2] + w[NR / 2 + 1]) / 2 }'
}

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

echo "tarvello-auswertung, peak resident memory over the window's own, $laeufe runs each, medians"
for fall in "simulation 100000" "simulation 10000000" "raster 10000" "raster 1000000" "protokoll 100000" "protokoll 1000000"; do
    for ((i = 1; i <= laeufe; i++)); do
        # Qt's notes about the offscreen platform are of no interest here.
        # shellcheck disable=SC2086  # the case and its size
        "$programm" $fall 2> "$arbeit/fehler" || { cat "$arbeit/fehler" >&2; exit 1; }
    done > "$arbeit/zeilen"
    read -r art anzahl <<< "$fall"
    zuwachs=$(median zuwachs_kib < "$arbeit/zeilen")
    vorher=$(median vorher_kib < "$arbeit/zeilen")
    sekunden=$(median sekunden < "$arbeit/zeilen")
    if [[ $art == simulation ]]; then
        printf "  simulation %9d sessions x 10 coups: +%6s KiB over %6s KiB, %6s s\n" "$anzahl" "$zuwachs" "$vorher" "$sekunden"
    elif [[ $art == raster ]]; then
        printf "  map of 9 cells, %9d sessions x 10 coups: +%6s KiB over %6s KiB, %6s s\n" "$anzahl" "$zuwachs" "$vorher" "$sekunden"
    else
        bytes=$(median bytes < "$arbeit/zeilen")
        fortschritte=$(median fortschritte < "$arbeit/zeilen")
        behalten=$(tr ' ' '\n' < "$arbeit/zeilen" | grep -c '^datei_behalten=ja' || true)
        printf "  log of %9d spins (%s MB):       +%6s KiB over %6s KiB, %6s s, %s progress values; cancelled at 30 %%: file kept in %s of %s runs\n" \
            "$anzahl" "$(awk -v b="$bytes" 'BEGIN { printf "%.0f", b / 1e6 }')" "$zuwachs" "$vorher" "$sekunden" \
            "$fortschritte" "$behalten" "$laeufe"
    fi
done
