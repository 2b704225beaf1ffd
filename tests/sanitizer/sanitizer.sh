#!/bin/bash
# The companion libraries and programs under the sanitizers, in builds of
# their own beside the main build, checked by CTest (or `make tsan-fenster`):
#
#   bash tests/sanitizer/sanitizer.sh CHECK SOURCE_FOLDER BUILD_FOLDER [LAUNCHER]
#
# CHECK is one of
#   asan.bauen     configure and build BUILD_FOLDER with AddressSanitizer and
#                  UndefinedBehaviorSanitizer on every target (no Qt window)
#   asan.tests     the tests of the permanence files, the frame, the random
#                  spins, the backtest and the simulation, and those of both
#                  programs (which start the instrumented programs: the
#                  reports, the merge of parts, the session files)
#   tsan.bauen     the same with ThreadSanitizer
#   tsan.tests     the simulation's tests (sessions on several threads, the
#                  progress, cancelling), the simulator's (one thread and two
#                  give the same bytes, parts, comparisons, Ctrl-C), and a
#                  run on a terminal with its progress line, stopped by Ctrl-C
#   fenster.bauen  ThreadSanitizer with the evaluation window (make tsan-fenster)
#   fenster.tests  the window's background runs: started, finished, failed,
#                  cancelled, one at a time
# LAUNCHER is the compiler launcher of the main build (ccache), if any.
#
# Every process writes its reports into BUILD_FOLDER/berichte/ (log_path),
# also the programs that a test starts and whose standard error it reads:
# any report fails the check and is printed.
set -euo pipefail

pruefung=$1
quelle=$2
bau=$3
starter=${4:-}

fehler() {
    echo "FEHLER: $*" >&2
    exit 1
}

# The libraries' test programs and the programs' (tests/CMakeLists.txt).
BIBLIOTHEKEN=(rahmen_tests permanenzdatei_tests zufall_tests backtest_tests simulation_tests)
PROGRAMME=(replay_tests sim_tests)

bauen() {
    local sanitizer=$1 fenster=$2
    shift 2
    if [[ ! -f $bau/CMakeCache.txt ]]; then
        cmake -S "$quelle" -B "$bau" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVELLO_SANITIZER="$sanitizer" \
            -DTARVELLO_BUILD_UI="$fenster" -DTARVELLO_BUILD_BENCH=OFF -DTARVELLO_BUILD_FUZZ=OFF \
            -DTARVELLO_PROFIL_NUTZEN= ${starter:+-DCMAKE_CXX_COMPILER_LAUNCHER="$starter"} \
            > "$bau.konfiguration.log" 2>&1 \
            || { cat "$bau.konfiguration.log"; fehler "configuring the $sanitizer build failed"; }
    fi
    cmake --build "$bau" -j 2 --target "$@"
}

# Where the reports go; emptied before a run.
berichte=$bau/berichte
vorbereiten() {
    rm -rf "$berichte"
    mkdir -p "$berichte"
    # Each report aborts its process: a finding cannot scroll by unnoticed.
    export ASAN_OPTIONS="log_path=$berichte/asan:detect_leaks=1:abort_on_error=0:strict_string_checks=1"
    export UBSAN_OPTIONS="log_path=$berichte/ubsan:print_stacktrace=1:halt_on_error=1"
    export TSAN_OPTIONS="log_path=$berichte/tsan:halt_on_error=1:second_deadlock_stack=1${TSAN_UNTERDRUECKT:+:suppressions=$TSAN_UNTERDRUECKT}"
}

# Fails when a process wrote a report.
berichte_pruefen() {
    local datei gefunden=0
    for datei in "$berichte"/*; do
        [[ -e $datei ]] || continue
        echo "=== $datei"
        cat "$datei"
        gefunden=1
    done
    [[ $gefunden == 0 ]] || fehler "the sanitizer reported (above)"
}

# Runs test programs of the build, each as a whole: programm_laufen NAME
# [GTEST_FILTER].
programm_laufen() {
    local name=$1 filter=${2:-*}
    echo "--- $name"
    "$bau/bin/$name" --gtest_brief=1 --gtest_filter="$filter" || fehler "$name failed"
}

asan_tests() {
    vorbereiten
    local name
    for name in "${BIBLIOTHEKEN[@]}" replay_tests; do
        programm_laufen "$name"
    done
    # The sanitizer reserves terabytes of address space: a limit of a
    # gigabyte on it (ulimit -v) would stop the program before it started.
    programm_laufen sim_tests "-SimTeile.EineEndloseDateiWirdAmAnfangAbgelehnt"
    berichte_pruefen
}

# A run on a terminal (script gives it one), long enough for the progress
# line, stopped by Ctrl-C: the line, and the end by SIGINT.
fortschritt_am_terminal() {
    local mitschrift=$bau/fortschritt.txt status=0
    echo "--- tarvello-sim on a terminal, progress line, Ctrl-C"
    script -qefc "stty cols 100; timeout --preserve-status -s INT 6 '$bau/bin/tarvello-sim' --seed 1 \
                  --sitzungen 100000000 --coups 1000 --threads 2" \
        "$mitschrift" > /dev/null < /dev/null || status=$?
    [[ $status == 130 ]] || fehler "tarvello-sim ended with status $status after Ctrl-C, not 130: $(tail -c 300 "$mitschrift")"
    grep -q "Sitzungen" "$mitschrift" || fehler "no progress line on the terminal: $(tail -c 300 "$mitschrift")"
}

tsan_tests() {
    vorbereiten
    programm_laufen simulation_tests
    programm_laufen sim_tests "-SimTeile.EineEndloseDateiWirdAmAnfangAbgelehnt"
    fortschritt_am_terminal
    berichte_pruefen
}

# Qt is not built with ThreadSanitizer: what its own code does between
# threads (the queued call that ends a run) is invisible to it, and the
# suppressions file names those reports.
fenster_tests() {
    TSAN_UNTERDRUECKT=$quelle/tests/sanitizer/tsan-qt.supp
    vorbereiten
    local name
    for name in tst_hintergrundlauf; do
        echo "--- $name"
        QT_QPA_PLATFORM=offscreen "$bau/bin/$name" || fehler "$name failed"
    done
    berichte_pruefen
}

case $pruefung in
    asan.bauen) bauen address,undefined OFF "${BIBLIOTHEKEN[@]}" "${PROGRAMME[@]}" ;;
    asan.tests) asan_tests ;;
    tsan.bauen) bauen thread OFF simulation_tests sim_tests ;;
    tsan.tests) tsan_tests ;;
    fenster.bauen) bauen thread ON tst_hintergrundlauf ;;
    fenster.tests) fenster_tests ;;
    *) fehler "unknown check '$pruefung'" ;;
esac
