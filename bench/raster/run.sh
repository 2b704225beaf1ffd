#!/usr/bin/env bash
# Cost of a map of settings (tarvello-sim --raster) against one single run.
#
#   bash bench/raster/run.sh BUILD
#
# A map of 100 cells (maxverlust 10 values × sitzungsverlust 10 values) of
# SITZUNGEN sessions × COUPS coups (10,000 × 1,000 by default) and one
# single run of the same sessions, interleaved LAEUFE times (3 by default):
# median wall clock, the CPU time of that run and the peak resident memory
# of each. The cells share each session's spins, so the map should cost
# about 100 single runs plus its second look (two more), fewer where its
# loss stops end sessions early. Its memory must not grow with the number
# of sessions (a cell keeps no table of final balances): the peak is
# measured for the 100-cell map of 100 coups at 10,000 and 100,000
# sessions, and for the largest map, 400 cells of 1,000 coups, at 250 and
# 2,000 sessions.
set -euo pipefail

build=${1:-build}
programm="$build/bin/tarvello-sim"
laeufe=${LAEUFE:-3}
sitzungen=${SITZUNGEN:-10000}
coups=${COUPS:-1000}
threads=${THREADS:-2}
if [[ ! -x $programm ]]; then
    echo "$programm not found: build first (make, or cmake --build $build)" >&2
    exit 1
fi
if [[ ! -x /usr/bin/time ]]; then
    echo "/usr/bin/time is missing (Debian package time)" >&2
    exit 1
fi

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

raster=(--raster maxverlust=10..100/10 --raster sitzungsverlust=50..500/50)

# One run: prints "wall cpu peak-KiB".
lauf() {
    /usr/bin/time -f '%e %U %S %M' -o "$arbeit/zeit" "$programm" "$@" > "$arbeit/bericht"
    awk '{ printf "%.2f %.2f %d\n", $1, $2 + $3, $4 }' "$arbeit/zeit"
}

basis=(--seed 1 --sitzungen "$sitzungen" --coups "$coups" --threads "$threads")
echo "tarvello-sim: a 100-cell map against one single run, $sitzungen sessions x $coups coups," \
     "$threads threads, $laeufe runs each, interleaved"
for ((i = 1; i <= laeufe; i++)); do
    echo "einzeln $(lauf "${basis[@]}")"
    echo "raster $(lauf "${basis[@]}" "${raster[@]}")"
done > "$arbeit/laeufe"
# The map must have been played to its end, or the figures mean nothing.
grep -q "^Zweiter Blick" "$arbeit/bericht" || { echo "no complete map" >&2; exit 1; }

for art in einzeln raster; do
    awk -v art=$art '$1 == art { print $2, $3, $4 }' "$arbeit/laeufe" | sort -n | awk -v art=$art '
        { wand[NR] = $1; cpu[NR] = $2; kib[NR] = $3 }
        END {
            m = (NR % 2) ? (NR + 1) / 2 : NR / 2
            printf "  %-10s median wall clock %8.2f s, CPU time of that run %8.2f s, peak %6d KiB\n",
                   art == "einzeln" ? "single run" : "100 cells", wand[m], cpu[m], kib[m]
        }' | tee -a "$arbeit/medianen"
done
awk '{ w[NR] = $6; c[NR] = $13 }
     END { if (w[1] > 0 && c[1] > 0)
               printf "  the map costs %.1f single runs in wall clock, %.1f in CPU time (medians)\n", w[2] / w[1], c[2] / c[1] }' \
    "$arbeit/medianen"

echo "peak resident memory of the 100-cell map, 100 coups per session"
for n in 10000 100000; do
    read -r _ _ kib < <(lauf --seed 1 --sitzungen "$n" --coups 100 --threads "$threads" "${raster[@]}")
    printf "  %7d sessions  %6s KiB\n" "$n" "$kib"
done

echo "peak resident memory of a 400-cell map, 1000 coups per session"
for n in 250 2000; do
    read -r _ _ kib < <(lauf --seed 11 --sitzungen "$n" --coups 1000 --threads "$threads" \
        --raster maxverlust=50..1000/50 --raster anfangssaldo=1000..20000/1000)
    printf "  %7d sessions  %6s KiB\n" "$n" "$kib"
done
