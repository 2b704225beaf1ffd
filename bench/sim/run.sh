#!/usr/bin/env bash
# Speed and memory of tarvello-sim.
#
#   bash bench/sim/run.sh BUILD
#
# The goal: 100,000 sessions of 1,000 coups (10^8 coups) in 10 seconds or
# less with 2 threads, random numbers and statistics included. Runs it
# LAEUFE times (3 by default) with the report thrown away and prints the
# median and best wall-clock time, coups per second and nanoseconds per
# coup and core. Then a comparison of three variants (--variante) against
# single runs of the same sessions, interleaved in the same loop: the
# variants share each session's spins, so they should cost about what
# their three single runs cost together. Then the peak resident memory for
# 10,000 and 100,000 short sessions, which must not grow with the number of
# sessions.
set -euo pipefail

build=${1:-build}
programm="$build/bin/tarvello-sim"
laeufe=${LAEUFE:-3}
sitzungen=${SITZUNGEN:-100000}
coups=${COUPS:-1000}
threads=${THREADS:-2}
if [[ ! -x $programm ]]; then
    echo "$programm not found: build first (make, or cmake --build $build)" >&2
    exit 1
fi

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

# One run: prints "wall cpu" in seconds, with bash's own timer.
lauf() {
    local TIMEFORMAT='%3R %3U %3S'
    { time "$programm" "$@" > "$arbeit/bericht"; } 2>&1 | awk '{ printf "%.3f %.3f\n", $1, $2 + $3 }'
}

echo "tarvello-sim, $sitzungen sessions x $coups coups, $threads threads, $laeufe runs (seed 1)"
for ((i = 1; i <= laeufe; i++)); do
    lauf --seed 1 --sitzungen "$sitzungen" --coups "$coups" --threads "$threads"
done > "$arbeit/zeiten"
# The run must have been played to its end, or the figures mean nothing.
grep -q "^Ruin" "$arbeit/bericht" || { echo "no complete report" >&2; exit 1; }

sort -n "$arbeit/zeiten" | awk -v n=$((sitzungen * coups)) -v t="$threads" '
    { wand[NR] = $1; cpu[NR] = $2 }
    END {
        median = (NR % 2) ? wand[(NR + 1) / 2] : (wand[NR / 2] + wand[NR / 2 + 1]) / 2
        printf "  wall clock: median %.2f s, best %.2f s (goal: 10 s or less)\n", median, wand[1]
        printf "  %.1f million coups/s (median), %.0f ns per coup and core\n", n / median / 1e6, median * t * 1e9 / n
        s = 0; for (i = 1; i <= NR; i++) s += cpu[i]
        printf "  CPU time (user + system), mean: %.2f s, %.0f ns per coup\n", s / NR, s / NR * 1e9 / n
    }'

# The three variants of the README, and each alone with its settings as options.
varianten=(--variante "spiele=2/3" --variante "spiele=2/3,favoriten"
           --variante "spiele=2/3 sitzungsgewinn=200 sitzungsverlust=300")
einzeln=("--spiele 2/3" "--spiele 2/3,favoriten" "--sitzungsgewinn 200 --sitzungsverlust 300")
basis=(--seed 1 --sitzungen "$sitzungen" --coups "$coups" --threads "$threads")
echo "three variants on the same spins against their single runs, $laeufe runs each, interleaved"
for ((i = 1; i <= laeufe; i++)); do
    summe_wand=0 summe_cpu=0
    for optionen in "${einzeln[@]}"; do
        # shellcheck disable=SC2086  # the options of one variant, split at blanks
        read -r wand cpu < <(lauf "${basis[@]}" $optionen)
        summe_wand=$(awk -v a="$summe_wand" -v b="$wand" 'BEGIN { printf "%.3f", a + b }')
        summe_cpu=$(awk -v a="$summe_cpu" -v b="$cpu" 'BEGIN { printf "%.3f", a + b }')
    done
    echo "einzeln $summe_wand $summe_cpu"
    echo "vergleich $(lauf "${basis[@]}" "${varianten[@]}")"
done > "$arbeit/vergleich"
grep -q "^Gepaarte Differenz" "$arbeit/bericht" || { echo "no complete comparison" >&2; exit 1; }
for art in einzeln vergleich; do
    awk -v art=$art '$1 == art { print $2, $3 }' "$arbeit/vergleich" | sort -n | awk -v art=$art '
        { wand[NR] = $1; cpu[NR] = $2 }
        END {
            m = (NR % 2) ? (NR + 1) / 2 : NR / 2
            printf "  %-9s median wall clock %.2f s, CPU time of that run %.2f s\n",
                   art == "einzeln" ? "3 single" : "compared", wand[m], cpu[m]
        }'
done

echo "peak resident memory, 100 coups per session"
if [[ -x /usr/bin/time ]]; then
    for n in 10000 100000; do
        kb=$(/usr/bin/time -v "$programm" --seed 1 --sitzungen "$n" --coups 100 --threads "$threads" 2>&1 > /dev/null |
             awk -F': ' '/Maximum resident set size/ { print $2 }')
        printf "  %7d sessions  %6s KiB\n" "$n" "$kb"
    done
else
    echo "  /usr/bin/time is missing (Debian package time): no memory figures"
fi
