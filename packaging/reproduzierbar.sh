#!/bin/bash
# Builds a package twice from fresh clones of the last commit, in two folders
# of different names, and compares the results byte for byte:
#
#   bash packaging/reproduzierbar.sh deb|windows WORK_FOLDER [JOBS]
#
#   deb      the Debian package (make package)
#   windows  the Windows zip and setup program (make windows-paket)
#
# Both builds get SOURCE_DATE_EPOCH from the last commit, the same umask and
# no ccache: with it the second build would take the first one's objects
# and hide any difference. Exit status 0 when every file is the same; else
# 1, with diffoscope's account of where (or a list of the differing files
# when diffoscope is missing).
set -euo pipefail

art=$1
arbeit=$2
jobs=${3:-2}
quelle=$(cd "$(dirname "$0")/.." && pwd)

fehler() {
    echo "FEHLER: $*" >&2
    exit 1
}

SOURCE_DATE_EPOCH=$(git -C "$quelle" log -1 --format=%ct)
export SOURCE_DATE_EPOCH
export CCACHE_DISABLE=1
umask 022
commit=$(git -C "$quelle" rev-parse HEAD)
[[ -z $(git -C "$quelle" status --porcelain --untracked-files=no) ]] \
    || echo "Note: uncommitted changes are not built, only commit $commit" >&2

# Only what the package holds: no tests, benchmarks or fuzz targets.
cmake_flags="-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVELLO_BUILD_TESTS=OFF -DTARVELLO_BUILD_BENCH=OFF"
cmake_flags+=" -DTARVELLO_BUILD_FUZZ=OFF"

# Clones the commit into `ordner` and builds its package there; prints the
# packages' paths, one a line.
bauen() {
    local ordner=$1
    rm -rf "$ordner"
    mkdir -p "$(dirname "$ordner")"
    git clone --quiet --no-hardlinks "$quelle" "$ordner"
    git -C "$ordner" checkout --quiet "$commit"
    echo "Building $art in $ordner (SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH)" >&2
    case $art in
        deb)
            make -C "$ordner" package BUILD=build JOBS="$jobs" CMAKE_FLAGS="$cmake_flags" > "$ordner.log" 2>&1 \
                || { tail -40 "$ordner.log"; fehler "make package failed in $ordner (log: $ordner.log)"; }
            ls "$ordner"/build/tarvello_*.deb
            ;;
        windows)
            make -C "$ordner" windows-paket WINDOWS_BUILD=build-windows JOBS="$jobs" > "$ordner.log" 2>&1 \
                || { tail -40 "$ordner.log"; fehler "make windows-paket failed in $ordner (log: $ordner.log)"; }
            ls "$ordner"/build-windows/tarvello-*-win64.zip "$ordner"/build-windows/tarvello-*-win64-setup.exe
            ;;
        *) fehler "unknown kind '$art' (deb or windows)" ;;
    esac
}

# Two folders whose names differ, also in length: a path that leaks into a
# program shows. Both builds at once: each waits for the compiler most of
# the time, and the second would otherwise double the wait.
mkdir -p "$arbeit"
bauen "$arbeit/eins/tarvello" > "$arbeit/eins.pakete" &
eins=$!
bauen "$arbeit/zweiter-bau/tarvello-quelle" > "$arbeit/zwei.pakete" &
zwei=$!
wait $eins || fehler "the first build failed"
wait $zwei || fehler "the second build failed"
erste=$(cat "$arbeit/eins.pakete")
zweite=$(cat "$arbeit/zwei.pakete")

gleich=1
while read -r datei; do
    name=$(basename "$datei")
    andere=$(grep -F "/$name" <<< "$zweite" || true)
    [[ -n $andere ]] || fehler "the second build made no $name"
    if cmp -s "$datei" "$andere"; then
        echo "gleich: $name ($(sha256sum < "$datei" | cut -d' ' -f1))"
        continue
    fi
    gleich=0
    echo "VERSCHIEDEN: $name"
    if command -v diffoscope > /dev/null; then
        diffoscope --text - "$datei" "$andere" | head -400 || true
    else
        echo "(diffoscope is missing: Debian package diffoscope-minimal; cmp says:)"
        cmp "$datei" "$andere" || true
    fi
done <<< "$erste"
[[ $gleich == 1 ]] || fehler "the two builds differ (above)"
echo "Both builds of commit $commit are the same, byte for byte."
