#!/bin/bash
# The Windows build of the engine, checked from the Linux build by CTest:
#
#   bash tests/windows/windows.sh CHECK SOURCE_FOLDER WINDOWS_BUILD_FOLDER
#
# CHECK is one of
#   bauen    configure (once) and build the engine and its tests with
#            MinGW-w64 into WINDOWS_BUILD_FOLDER
#   importe  every program built there imports only Windows' own DLLs
#   wine     the Windows build's own tests (ctest) under Wine, in a fresh
#            prefix and without a display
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

wine_tests() {
    programme > /dev/null
    wegwerfen=$(mktemp -d)
    trap 'WINEPREFIX=$wegwerfen/wine wineserver -k 2> /dev/null || true; rm -rf "$wegwerfen"' EXIT
    (cd "$bau" && WINEPREFIX=$wegwerfen/wine ctest --output-on-failure) \
        || fehler "the Windows build's tests failed under Wine"
}

case $pruefung in
    bauen | importe) "$pruefung" ;;
    wine) wine_tests ;;
    *) fehler "unknown check '$pruefung'" ;;
esac
