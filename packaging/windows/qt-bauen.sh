#!/bin/bash
# Builds Qt for 64-bit Windows (static, release, just what the window needs)
# from Debian's own source package and prints the installed prefix.
#
#   packaging/windows/qt-bauen.sh [JOBS]
#
# Debian has no Qt for MinGW as a binary package, but its source package
# builds with MinGW-w64 against Debian's Qt host tools (moc, rcc, uic) of
# the same version. The result is cached under
# ${XDG_CACHE_HOME:-$HOME/.cache}/tarvello/, keyed by the Qt version and the
# configure line: only the first run on a machine pays (about half an hour
# on two cores). The system's apt configuration is left untouched: the
# deb-src entry, lists and downloads live in a folder of the cache.
set -euo pipefail

JOBS=${1:-2}
HIER=$(cd "$(dirname "$0")" && pwd)
QUELLE_PROJEKT=$(cd "$HIER/../.." && pwd)
TOOLCHAIN=$QUELLE_PROJEKT/cmake/MinGW-w64.cmake
QT_VERSION=6.4.2
HOST_CMAKE=/usr/lib/x86_64-linux-gnu/cmake
CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/tarvello

meldung() { echo "qt-bauen: $*" >&2; }
abbruch() { meldung "$*"; exit 1; }

# The host tools must be exactly the version that is built.
host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools 2>/dev/null || true)
[[ $host_version == "$QT_VERSION"+* ]] \
    || abbruch "Debian's qt6-base-dev-tools $QT_VERSION is needed (found: ${host_version:-none})"

# Options without paths: they and the toolchain's settings make the key.
OPTIONEN=(-release -static -static-runtime -xplatform win32-g++
          -device-option CROSS_COMPILE=x86_64-w64-mingw32-
          -nomake examples -nomake tests
          -no-opengl -no-feature-sql -no-feature-network -no-dbus
          -no-icu
          # The +dfsg tarball lacks src/3rdparty/wintab.
          -no-feature-tabletevent
          -qt-zlib -qt-libpng -qt-freetype -qt-harfbuzz -qt-pcre)
schluessel=$( { echo "$QT_VERSION"; printf '%s\n' "${OPTIONEN[@]}";
                grep -v '^\s*#' "$TOOLCHAIN"; } | sha256sum | cut -c1-12)
ZIEL=$CACHE/qt-$QT_VERSION-mingw-$schluessel
PREFIX=$ZIEL/prefix

mkdir -p "$CACHE"
exec 9>"$ZIEL.lock"
flock 9   # a second `make windows` waits for the first one's Qt

# --- the source, downloaded once, through a private apt configuration ----
holen_quelle() {
    local apt=$CACHE/apt tarball
    tarball=$(ls "$apt"/quelle/qt6-base_"$QT_VERSION"*.orig.tar.xz 2>/dev/null | head -n1 || true)
    if [[ -n $tarball ]]; then echo "$tarball"; return; fi

    local codename mirror
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    # The mirror the system already uses for its main suite.
    mirror=$(apt-get indextargets --format '$(RELEASE) $(REPO_URI)' 'Identifier: Packages' \
             | awk -v s="$codename" '$1 == s { print $2; exit }')
    [[ -n $mirror ]] || abbruch "no apt source for the suite $codename found"

    mkdir -p "$apt"/lists/partial "$apt"/cache/archives/partial "$apt"/quellen.d "$apt"/quelle
    cat > "$apt"/quellen.sources <<QUELLEN
Types: deb-src
URIs: $mirror
Suites: $codename
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
QUELLEN
    local privat=(-o Dir::Etc::SourceList="$apt"/quellen.sources
                  -o Dir::Etc::SourceParts="$apt"/quellen.d
                  -o Dir::State::Lists="$apt"/lists
                  -o Dir::Cache="$apt"/cache
                  -o APT::Sandbox::User=root)
    meldung "downloading Debian's source of qt6-base $QT_VERSION"
    apt-get "${privat[@]}" update >&2
    (cd "$apt"/quelle && apt-get "${privat[@]}" source --download-only qt6-base >&2)
    tarball=$(ls "$apt"/quelle/qt6-base_"$QT_VERSION"*.orig.tar.xz 2>/dev/null | head -n1 || true)
    [[ -n $tarball ]] || abbruch "the source of qt6-base $QT_VERSION did not download"
    echo "$tarball"
}

# --- Qt, configured, built and installed into PREFIX ---------------------
bauen() {
    local tarball=$1 src start
    rm -rf "$ZIEL"/quelle "$ZIEL"/bau "$PREFIX"
    mkdir -p "$ZIEL"/quelle "$ZIEL"/bau
    meldung "unpacking $(basename "$tarball")"
    tar -xJf "$tarball" -C "$ZIEL"/quelle
    src=$(ls -d "$ZIEL"/quelle/qtbase-everywhere-src-*/ | head -n1)

    local log=$ZIEL/bau.log
    meldung "configuring and building Qt $QT_VERSION for Windows with $JOBS jobs (log: $log)"
    start=$(date +%s)
    (
        cd "$ZIEL"/bau
        "$src"/configure -prefix "$PREFIX" "${OPTIONEN[@]}" -qt-host-path /usr \
            -- -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DQT_HOST_PATH_CMAKE_DIR="$HOST_CMAKE" -GNinja
        cmake --build . --parallel "$JOBS"
        cmake --install .
    ) > "$log" 2>&1 || { tail -n 30 "$log" >&2; abbruch "the Qt build failed (log: $log)"; }

    rm -rf "$ZIEL"/quelle "$ZIEL"/bau
    echo "built in $(( $(date +%s) - start )) s" > "$PREFIX"/.fertig
    meldung "Qt ready in $PREFIX after $(( $(date +%s) - start )) s"
}

# --- the licences, beside the programs that link Qt statically ----------
# Qt's own texts (LICENSES/, the commercial one aside) and, for each part of
# Qt that a Windows Widgets program contains, its attribution (name,
# version, licence, copyright) with the licence files it names.
QT_TEILE="src/3rdparty/blake2 src/3rdparty/double-conversion src/3rdparty/easing
          src/3rdparty/freetype src/3rdparty/harfbuzz-ng src/3rdparty/icc src/3rdparty/libpng
          src/3rdparty/md4 src/3rdparty/md4c src/3rdparty/md5 src/3rdparty/pcre2
          src/3rdparty/pixman src/3rdparty/rfc6234 src/3rdparty/sha1 src/3rdparty/sha3
          src/3rdparty/tinycbor src/3rdparty/zlib src/corelib/kernel src/corelib/text
          src/corelib/tools src/gui/painting src/gui/text"

lizenzen_sammeln() {
    local tarball=$1 ziel=$PREFIX/lizenzen auszug wurzel teil name datei
    auszug=$(mktemp -d)
    rm -rf "$ziel"
    mkdir -p "$ziel"/3rdparty
    tar -xJf "$tarball" -C "$auszug" --wildcards '*/LICENSES/*' '*/qt_attribution.json'
    wurzel=$(ls -d "$auszug"/qtbase-everywhere-src-*)
    find "$wurzel"/LICENSES -name '*.txt' ! -name 'LicenseRef-Qt-Commercial.txt' -exec cp {} "$ziel"/ \;

    # The licence files the attributions name, taken from the tarball at once.
    local -a dateien=()
    for teil in $QT_TEILE; do
        [[ -f $wurzel/$teil/qt_attribution.json ]] || abbruch "no attribution for $teil in Qt's source"
        while read -r datei; do
            dateien+=("$(basename "$wurzel")/$(realpath -m --relative-to=/ "/$teil/$datei")")
        done < <(sed -n 's/^ *"LicenseFile": *"\([^"]*\)".*/\1/p' "$wurzel/$teil/qt_attribution.json" | sort -u)
    done
    printf '%s\n' "${dateien[@]}" | sort -u > "$auszug"/liste
    tar -xJf "$tarball" -C "$auszug" --files-from="$auszug"/liste

    for teil in $QT_TEILE; do
        name=${teil#src/}
        name=${name#3rdparty/}
        name=${name//\//-}
        mkdir -p "$ziel/3rdparty/$name"
        cp "$wurzel/$teil/qt_attribution.json" "$ziel/3rdparty/$name/"
        while read -r datei; do
            cp "$(realpath -m "$wurzel/$teil/$datei")" "$ziel/3rdparty/$name/"
        done < <(sed -n 's/^ *"LicenseFile": *"\([^"]*\)".*/\1/p' "$wurzel/$teil/qt_attribution.json" | sort -u)
    done

    cat > "$ziel"/QUELLE.txt <<QUELLE
Qt $QT_VERSION (qtbase), built from Debian's source package
$(basename "$(ls "$(dirname "$tarball")"/qt6-base_*.dsc | head -n1)" .dsc) with MinGW-w64 (GCC 12) by
packaging/windows/qt-bauen.sh of Tarvello, configured with
  $(printf '%s ' "${OPTIONEN[@]}")
QUELLE
    rm -rf "$auszug"
    touch "$ziel"/.fertig
}

tarball=$(holen_quelle)
[[ -f $PREFIX/.fertig ]] || bauen "$tarball"
[[ -f $PREFIX/lizenzen/.fertig ]] || lizenzen_sammeln "$tarball"
echo "$PREFIX"
