#!/bin/bash
# The Windows build of the engine and the command-line tools (without Qt),
# checked from the Linux build by CTest:
#
#   bash tests/windows/windows.sh CHECK SOURCE_FOLDER WINDOWS_BUILD_FOLDER
#
# CHECK is one of
#   bauen      configure (once) and build the engine, the tools and their
#              tests with MinGW-w64 into WINDOWS_BUILD_FOLDER
#   importe    every program built there imports only Windows' own DLLs
#   schutz     and carries high-entropy ASLR, DEP and the stack protector
#   wine       the Windows build's own tests (ctest) under Wine, in a fresh
#              prefix and without a display
#   werkzeuge  the Windows tools under Wine on the recorded inputs of
#              tests/golden: the same bytes as the Linux build recorded;
#              a file name beyond ASCII, exit statuses and messages
set -euo pipefail

pruefung=$1
quelle=$2
bau=$3

fehler() {
    echo "FEHLER: $*" >&2
    exit 1
}

bauen() {
    local fehlt=""
    command -v x86_64-w64-mingw32-g++-posix > /dev/null || fehlt+=" g++-mingw-w64-x86-64-posix"
    command -v wine > /dev/null || fehlt+=" wine64"
    [[ -z $fehlt ]] || fehler "missing Debian packages:$fehlt (make deps installs them)"
    if [[ ! -f $bau/CMakeCache.txt ]]; then
        cmake -S "$quelle" -B "$bau" -DCMAKE_TOOLCHAIN_FILE="$quelle/cmake/MinGW-w64.cmake" \
            -DCMAKE_BUILD_TYPE=Release -DTARVELLO_BUILD_UI=OFF > "$bau.konfiguration.log" 2>&1 \
            || { cat "$bau.konfiguration.log"; fehler "configuring the Windows build failed"; }
    fi
    cmake --build "$bau" -j 2
}

programme() {
    local liste
    liste=$(find "$bau/bin" -maxdepth 1 -name '*.exe' 2> /dev/null | sort)
    [[ -n $liste ]] || fehler "no program in $bau/bin: windows.bauen builds them"
    echo "$liste"
}

importe() {
    # shellcheck disable=SC2046
    bash "$quelle/packaging/windows/importe-pruefen.sh" $(programme)
}

schutz() {
    # shellcheck disable=SC2046
    bash "$quelle/packaging/windows/schutz-pruefen.sh" $(programme)
}

wine_tests() {
    programme > /dev/null
    wegwerfen=$(mktemp -d)
    trap 'WINEPREFIX=$wegwerfen/wine wineserver -k 2> /dev/null || true; rm -rf "$wegwerfen"' EXIT
    (cd "$bau" && WINEPREFIX=$wegwerfen/wine ctest --output-on-failure) \
        || fehler "the Windows build's tests failed under Wine"
}

# Runs a Windows program under Wine in a throw-away prefix: wine_lauf
# PROGRAM ARGUMENTS...; standard output into $ausgabe, standard error into
# $meldung, the exit status into $status.
wine_lauf() {
    local programm=$1
    shift
    status=0
    WINEPREFIX=$wegwerfen/wine bash "$quelle/tests/windows/wine.sh" "$bau/bin/$programm" "$@" \
        > "$ausgabe" 2> "$meldung" || status=$?
}

# The output of a run must be the recorded file's bytes: wie_aufgenommen
# RECORDED PROGRAM ARGUMENTS...
wie_aufgenommen() {
    local aufnahme=$1
    shift
    wine_lauf "$@"
    [[ $status == 0 ]] || fehler "$* ended with status $status: $(head -c 300 "$meldung")"
    cmp "$ausgabe" "$quelle/tests/golden/$aufnahme" \
        || fehler "$* under Wine: not the bytes of tests/golden/$aufnahme"
    echo "gleich: $aufnahme ($*)"
}

# Bad usage and bad data: exit status 2 and one line on standard error that
# says what: mit_fehler EXPECTED_TEXT PROGRAM ARGUMENTS...
mit_fehler() {
    local erwartet=$1
    shift
    wine_lauf "$@"
    [[ $status == 2 ]] || fehler "$* ended with status $status, not 2"
    [[ $(wc -l < "$meldung") == 1 ]] || fehler "$*: not one line on standard error: $(cat "$meldung")"
    grep -qF -- "$erwartet" "$meldung" || fehler "$*: '$erwartet' missing in: $(cat "$meldung")"
    echo "Status 2: $(cat "$meldung")"
}

# A simulator run as a report and as JSON: sim_aufnahme NAME OPTIONS...
sim_aufnahme() {
    local name=$1
    shift
    wie_aufgenommen "sim_$name.bericht" tarvello-sim.exe "$@"
    wie_aufgenommen "sim_$name.jsonl" tarvello-sim.exe "$@" --json
}

werkzeuge() {
    programme > /dev/null
    wegwerfen=$(mktemp -d)
    trap 'WINEPREFIX=$wegwerfen/wine wineserver -k 2> /dev/null || true; rm -rf "$wegwerfen"' EXIT
    ausgabe=$wegwerfen/ausgabe
    meldung=$wegwerfen/meldung
    # Relative names from the folder of the recordings: Wine maps it to a
    # drive, so that a name reads the same for Linux and for Windows.
    cd "$quelle/tests/golden"

    local datei
    for datei in gemischt favoriten grenzen; do
        wie_aufgenommen $datei.tabelle tarvello-replay.exe $datei.txt
        wie_aufgenommen $datei.jsonl tarvello-replay.exe --json $datei.txt
    done
    wie_aufgenommen liste.statistik tarvello-replay.exe --zahlen --statistik liste.txt
    wie_aufgenommen liste.statistik.jsonl tarvello-replay.exe --zahlen --statistik --json liste.txt

    # The runs of tests/sim/aufnahme_test.cpp.
    sim_aufnahme standard --seed 1 --sitzungen 1000 --coups 500
    sim_aufnahme beide --seed 7 --sitzungen 800 --coups 400 --spiele 2/3,favoriten --anfangssaldo 500 --ruin 250
    sim_aufnahme favoriten --seed 2026 --sitzungen 200 --coups 5000 --spiele favoriten \
        --anfangssaldo=-1000000000 --ruin=-2147483648
    sim_aufnahme keine --seed 3 --sitzungen 50 --coups 100 --spiele keine
    sim_aufnahme stopps --seed 11 --sitzungen 300 --coups 400 --sitzungsgewinn 80 --sitzungsverlust 120 \
        --anfangssaldo 300
    sim_aufnahme vergleich --seed 12 --sitzungen 200 --coups 300 --variante spiele=2/3 \
        --variante "spiele=2/3,favoriten anfangssaldo=500" --variante spiele=keine --variante sitzungsverlust=100
    sim_aufnahme raster --seed 13 --sitzungen 150 --coups 300 --maxverlust 60 --sitzungsverlust 80 --raster maxverlust=30..90/30 \
        --raster sitzungsverlust=40..120/40

    # A name beyond ASCII and beyond the ANSI code page (Ω), from the
    # Unicode command line to the file.
    mkdir -p "$wegwerfen/März"
    cp liste.txt "$wegwerfen/März/Permanenz März Ω.txt"
    cd "$wegwerfen"
    wie_aufgenommen liste.statistik tarvello-replay.exe --zahlen --statistik "März/Permanenz März Ω.txt"

    # A run in three parts, merged: the report of the whole run.
    local k
    for k in 1 2 3; do
        wine_lauf tarvello-sim.exe --seed 1 --sitzungen 1000 --coups 500 --teil $k/3 \
            --teilergebnis teil-$k.txt
        [[ $status == 0 ]] || fehler "tarvello-sim --teil $k/3 ended with status $status: $(cat "$meldung")"
    done
    wie_aufgenommen sim_standard.bericht tarvello-sim.exe --zusammenfuehren teil-1.txt teil-2.txt teil-3.txt

    # The simulator's session files in a new folder with such a name, each
    # a permanence that the replay plays.
    wine_lauf tarvello-sim.exe --seed 5 --sitzungen 3 --coups 50 --permanenzen "März/Sitzungen Ü"
    [[ $status == 0 ]] || fehler "tarvello-sim --permanenzen ended with status $status: $(cat "$meldung")"
    [[ -f "März/Sitzungen Ü/sitzung-000003.txt" ]] || fehler "tarvello-sim --permanenzen wrote no session files"
    wine_lauf tarvello-replay.exe --zahlen "März/Sitzungen Ü/sitzung-000003.txt"
    [[ $status == 0 ]] || fehler "a session file does not replay: $(cat "$meldung")"
    mit_fehler "enthält schon Sitzungsdateien" tarvello-sim.exe --seed 5 --sitzungen 3 --coups 50 \
        --permanenzen "März/Sitzungen Ü"

    mit_fehler "Datei 'fehlt März.txt' kann nicht gelesen werden: Datei nicht gefunden" \
        tarvello-replay.exe "fehlt März.txt"
    mit_fehler "'März' kann nicht gelesen werden: ist ein Verzeichnis" tarvello-replay.exe März
    mit_fehler "(Hilfe: tarvello-sim --help)" tarvello-sim.exe --sitzungen null
    # Windows' Qt has no Qt Svg: refused before anything is played.
    mit_fehler "nur als PNG" tarvello-replay.exe --diagramm "März/saldo.svg" "März/Permanenz März Ω.txt"
    [[ ! -s $ausgabe ]] || fehler "--diagramm x.svg played before it was refused"
}

case $pruefung in
    bauen | importe | schutz | werkzeuge) "$pruefung" ;;
    wine) wine_tests ;;
    *) fehler "unknown check '$pruefung'" ;;
esac
