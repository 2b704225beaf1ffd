#!/bin/bash
# The WebAssembly build (`make web`, and the test web.bauen in `make test`):
#
#   bash tests/web/web.sh bauen SOURCE_FOLDER BUILD_FOLDER [JOBS]
#
# configures BUILD_FOLDER with Debian's emscripten (emcmake) once and builds
# the engine, the companion libraries and the tools' entries for Node.js
# (BUILD_FOLDER/node/, src/web/). ccache is used when the machine has it.
# Debian's emscripten keeps its system libraries in a frozen cache of its
# own: EM_CACHE must not point elsewhere.
set -euo pipefail

pruefung=$1
quelle=$2
bau=$3
jobs=${4:-2}

fehler() {
    echo "FEHLER: $*" >&2
    exit 1
}

# emscripten's JavaScript optimiser needs acorn, which Debian puts under
# /usr/share/nodejs (node-acorn); a Node.js 20 that is not Debian's own
# does not look there.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

case $pruefung in
bauen)
    command -v emcmake > /dev/null || fehler "emcmake is missing: install emscripten (make web installs it)"
    if [[ ! -f $bau/CMakeCache.txt ]]; then
        starter=()
        if command -v ccache > /dev/null; then
            starter=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
        fi
        mkdir -p "$bau"
        emcmake cmake -S "$quelle" -B "$bau" -DCMAKE_BUILD_TYPE=Release \
            -DTARVELLO_BUILD_UI=OFF -DTARVELLO_BUILD_TESTS=OFF -DTARVELLO_BUILD_BENCH=OFF \
            -DTARVELLO_BUILD_FUZZ=OFF -DTARVELLO_HAERTUNG=OFF "${starter[@]}" \
            > "$bau/konfiguration.log" 2>&1 \
            || { cat "$bau/konfiguration.log"; fehler "configuring the WebAssembly build failed"; }
    fi
    cmake --build "$bau" -j "$jobs"
    ;;
*)
    fehler "unknown check $pruefung"
    ;;
esac
