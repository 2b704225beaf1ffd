#!/usr/bin/env bash
# Speed and memory of tarvello-replay on a long permanence of valid spins.
#
#   bash bench/replay/run.sh BUILD
#
# Generates 1,000,000 and 100,000 pseudo-random numbers 0..36 (a fixed seed,
# so every run plays the same game), plays the long file several times in
# the default table mode with the output thrown away, and prints entries per
# second, best and median, by wall-clock time and by CPU time (user + system:
# what one core spends, whatever else the machine is doing). Then the peak
# resident memory for both lengths, which must not grow with the input, and
# the JSON state log, as often as the table. Last, the same million
# numbers in the list format (--zahlen, 16 to a line, comma-separated): its
# speed next to the typed format, and its JSON log, which must be the same.
set -euo pipefail

build=${1:-build}
programm="$build/bin/tarvello-replay"
laeufe=${LAEUFE:-5}
if [[ ! -x $programm ]]; then
    echo "$programm not found: build first (make, or cmake --build $build)" >&2
    exit 1
fi

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

# MINSTD (x := 48271 x mod 2^31 - 1): exact in awk's doubles, the same numbers
# on every machine.
permanenz() {
    awk -v n="$1" 'BEGIN {
        x = 20061
        for (i = 0; i < n; i++) { x = (x * 48271) % 2147483647; print x % 37 }
    }'
}
permanenz 1000000 > "$arbeit/1m.txt"
permanenz 100000 > "$arbeit/100k.txt"

# One run: prints "wall cpu" in seconds, with bash's own timer (milliseconds).
lauf() {
    local TIMEFORMAT='%3R %3U %3S'
    { time "$programm" "$@" > /dev/null; } 2>&1 | awk '{ printf "%.3f %.3f\n", $1, $2 + $3 }'
}

# The game must have been played to its end, or the figures mean nothing.
summe=$("$programm" "$arbeit/1m.txt" | tail -n 1)
case $summe in
    "Summe: 1000000 Coups, 0 abgelehnt,"*) ;;
    *) echo "unexpected summary: $summe" >&2; exit 1 ;;
esac

echo "tarvello-replay, table mode, 1,000,000 valid spins, $laeufe runs (output to /dev/null)"
for ((i = 1; i <= laeufe; i++)); do lauf "$arbeit/1m.txt"; done > "$arbeit/zeiten"
# Best and median of one column of the times, as entries per second.
bericht() {
    cut -d ' ' -f "$2" "$arbeit/zeiten" | sort -n | awk -v n=1000000 -v name="$1" '
        { t[NR] = $1 }
        END {
            median = (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
            printf "  %-10s best %9.0f entries/s   median %9.0f entries/s   (%.3f s .. %.3f s)\n",
                   name, n / t[1], n / median, t[1], t[NR]
        }'
}
bericht "wall clock" 1
bericht "CPU time" 2

echo "peak resident memory (table mode)"
if [[ -x /usr/bin/time ]]; then
    for datei in 100k 1m; do
        kb=$(/usr/bin/time -v "$programm" "$arbeit/$datei.txt" 2>&1 > /dev/null |
             awk -F': ' '/Maximum resident set size/ { print $2 }')
        printf "  %-5s lines  %6s KiB\n" "$datei" "$kb"
    done
else
    echo "  /usr/bin/time is missing (Debian package time): no memory figures"
fi

echo "JSON state log (--json), the same 1,000,000 spins, $laeufe runs"
for ((i = 1; i <= laeufe; i++)); do lauf --json "$arbeit/1m.txt"; done > "$arbeit/zeiten"
bericht "wall clock" 1
bericht "CPU time" 2

# The list format: the same numbers, comma-separated.
paste -d, - - - - - - - - - - - - - - - - < "$arbeit/1m.txt" | sed 's/,*$//' > "$arbeit/1m.csv"
echo "tarvello-replay --zahlen, the same 1,000,000 spins comma-separated, $laeufe runs"
for ((i = 1; i <= laeufe; i++)); do lauf --zahlen "$arbeit/1m.csv"; done > "$arbeit/zeiten"
bericht "wall clock" 1
bericht "CPU time" 2
if cmp -s <("$programm" --json "$arbeit/1m.txt") <("$programm" --zahlen --json "$arbeit/1m.csv"); then
    echo "  JSON log of --zahlen: the same as one number per line"
else
    echo "  JSON log of --zahlen differs from one number per line" >&2
    exit 1
fi
