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
          -no-feature-direct2d -no-icu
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

if [[ -f $PREFIX/.fertig ]]; then
    echo "$PREFIX"
    exit 0
fi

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

tarball=$(holen_quelle)
rm -rf "$ZIEL"/quelle "$ZIEL"/bau "$PREFIX"
mkdir -p "$ZIEL"/quelle "$ZIEL"/bau
meldung "unpacking $(basename "$tarball")"
tar -xJf "$tarball" -C "$ZIEL"/quelle
src=$(ls -d "$ZIEL"/quelle/qtbase-everywhere-src-*/ | head -n1)

LOG=$ZIEL/bau.log
meldung "configuring and building Qt $QT_VERSION for Windows with $JOBS jobs (log: $LOG)"
start=$(date +%s)
(
    cd "$ZIEL"/bau
    "$src"/configure -prefix "$PREFIX" "${OPTIONEN[@]}" -qt-host-path /usr \
        -- -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DQT_HOST_PATH_CMAKE_DIR="$HOST_CMAKE" -GNinja
    cmake --build . --parallel "$JOBS"
    cmake --install .
) > "$LOG" 2>&1 || { tail -n 30 "$LOG" >&2; abbruch "the Qt build failed (log: $LOG)"; }

# The licences of Qt and of the libraries it bundles go with the programs.
mkdir -p "$PREFIX"/lizenzen
cp "$src"/LICENSES/*.txt "$PREFIX"/lizenzen/ 2>/dev/null || true
for d in zlib libpng freetype harfbuzz-ng pcre2 double-conversion md4c; do
    [[ -d $src/src/3rdparty/$d ]] || continue
    mkdir -p "$PREFIX/lizenzen/3rdparty/$d"
    find "$src/src/3rdparty/$d" -maxdepth 2 -type f \
        \( -iname 'LICENSE*' -o -iname 'COPYING*' -o -iname 'qt_attribution.json' -o -iname 'FTL.TXT' \) \
        -exec cp {} "$PREFIX/lizenzen/3rdparty/$d/" \;
done

rm -rf "$ZIEL"/quelle "$ZIEL"/bau
echo "Qt $QT_VERSION, $(printf '%s ' "${OPTIONEN[@]}")built in $(( $(date +%s) - start )) s" > "$PREFIX"/.fertig
meldung "Qt ready in $PREFIX after $(( $(date +%s) - start )) s"
echo "$PREFIX"
