#!/usr/bin/env bash
# Checks of the Debian package and of the install rules, run by CTest:
#
#   bash tests/paket/paket.sh CHECK BUILD/tests/paket/paket.conf
#
# CHECK is one of
#   bauen         cpack -G DEB into a scratch folder (the others read that package)
#   inhalt        the package's file list: exactly what a user needs, nothing more
#   steuerdaten   its control fields; changelog and metainfo know its version
#   lintian       lintian --fail-on error,warning, and no hardening tag at
#                 any level (--display-info)
#   haertung      hardening-check on every ELF file the package installs
#   menueeintrag  desktop-file-validate and appstreamcli validate; the
#                 entries' action "Handbuch"
#   installation  cmake --install into a temporary DESTDIR: the handbook and
#                 its link, then the installed tarvello-replay plays a short
#                 permanence
# paket.conf (written by tests/paket/CMakeLists.txt) names the build folder,
# the version, the application ID and the installed programs and modules.
set -euo pipefail

pruefung=$1
# shellcheck source=/dev/null
source "$2"

fehler() {
    echo "FEHLER: $*" >&2
    exit 1
}

paket="$ARBEIT/deb/tarvello_${VERSION}_$(dpkg --print-architecture).deb"

paket_vorhanden() {
    [[ -f $paket ]] || fehler "$paket is missing: paket.bauen builds it"
}

bauen() {
    rm -rf "$ARBEIT/deb"
    mkdir -p "$ARBEIT/deb"
    (cd "$BUILD" && "$CPACK" --config CPackConfig.cmake -G DEB -B "$ARBEIT/deb") > "$ARBEIT/cpack.log" 2>&1 \
        || { cat "$ARBEIT/cpack.log"; fehler "cpack failed"; }
    [[ -f $paket ]] || { ls "$ARBEIT/deb"; fehler "cpack did not write $paket"; }
}

# Every installed file, relative to /usr: the programs with their manual
# pages, the modules, the menu entry with its icons, the metainfo and the
# documents Debian asks for.
erwartete_dateien() {
    local name
    for name in $PROGRAMME; do
        echo "bin/$name"
        echo "share/man/man1/$name.1.gz"
    done
    for name in $MODULE; do
        echo "$MODULDIR/$name"
    done
    echo "share/metainfo/$APP_ID.metainfo.xml"
    local id
    for id in "$APP_ID" "$AUSWERTUNG_ID"; do
        echo "share/applications/$id.desktop"
        echo "share/icons/hicolor/scalable/apps/$id.svg"
        for name in $SYMBOLGROESSEN; do
            echo "share/icons/hicolor/${name}x$name/apps/$id.png"
        done
    done
    echo "share/tarvello/handbuch/index.html"
    echo "share/doc/tarvello/handbuch"
    echo "share/doc/tarvello/copyright"
    echo "share/doc/tarvello/changelog.gz"
    echo "share/lintian/overrides/tarvello"
}

inhalt() {
    paket_vorhanden
    local liste
    liste=$(dpkg-deb -c "$paket" | awk '$1 !~ /^d/ { print $6 }')
    if ! diff <(erwartete_dateien | sort) <(sed 's|^\./usr/||' <<< "$liste" | sort) > "$ARBEIT/inhalt.diff"; then
        cat "$ARBEIT/inhalt.diff"
        fehler "the package's files differ from the expected list (<: missing, >: not expected)"
    fi
    grep -v '^\./usr/' <<< "$liste" && fehler "files outside /usr"
    # The documents' folder links to the handbook, which a program may not
    # look for there.
    # grep reads the list whole: with -q it would end the pipe early, and
    # pipefail would take dpkg-deb's broken pipe for a missing link.
    dpkg-deb -c "$paket" | grep ' \./usr/share/doc/tarvello/handbuch -> \.\./\.\./tarvello/handbuch$' >/dev/null \
        || fehler "/usr/share/doc/tarvello/handbuch is no link to ../../tarvello/handbuch"
    return 0
}

# The version of the newest entry of a Debian changelog on standard input.
changelog_version() {
    sed -n '1s/^tarvello (\([^)]*\)).*/\1/p'
}

steuerdaten() {
    paket_vorhanden
    local feld
    [[ $(dpkg-deb -f "$paket" Package) == tarvello ]] || fehler "package name is not tarvello"
    [[ $(dpkg-deb -f "$paket" Version) == "$VERSION" ]] || fehler "version is not the project's $VERSION"
    [[ $(dpkg-deb -f "$paket" Section) == misc ]] || fehler "section is not misc"
    local abhaengig
    abhaengig=$(dpkg-deb -f "$paket" Depends)
    for feld in libqt6widgets6 fonts-liberation2; do
        grep -qE "(^|, )$feld( |,|$)" <<< "$abhaengig" || fehler "Depends lacks $feld: $abhaengig"
    done

    local version
    version=$(dpkg-deb --fsys-tarfile "$paket" | tar -xO ./usr/share/doc/tarvello/changelog.gz | gzip -dc \
              | changelog_version)
    [[ $version == "$VERSION" ]] \
        || fehler "the newest changelog entry is for '$version', not $VERSION: add one to packaging/changelog"
    version=$(grep -o -m1 '<release version="[^"]*"' "$PACKAGING/$APP_ID.metainfo.xml" | cut -d'"' -f2)
    [[ $version == "$VERSION" ]] \
        || fehler "the newest release in the metainfo is '$version', not $VERSION"
}

lintian_pruefen() {
    paket_vorhanden
    local ausgabe
    ausgabe=$(lintian --display-info --fail-on error,warning "$paket") \
        || { echo "$ausgabe"; fehler "lintian found errors or warnings"; }
    [[ -z $ausgabe ]] || echo "$ausgabe"
    if grep -q 'hardening-' <<< "$ausgabe"; then
        fehler "lintian finds a program or module without the hardening flags (cmake/Haertung.cmake)"
    fi
}

# Every ELF file the package installs, programs and the chart module alike:
# PIE, stack protector, fortified calls, RELRO and immediate binding
# (hardening-check), and control-flow protection.
#
# Two of hardening-check's verdicts are taken as lintian takes them:
# - fortified calls: memcpy, memmove and memset (and their wide forms) are
#   no evidence against them, as lintian's list of such functions says; the
#   compiler calls them plainly where it has proved the sizes or cannot know
#   them. A file that calls any other function of the list unfortified
#   fails.
# - control-flow protection: Debian 12's C start files (Scrt1.o, crti.o,
#   crtn.o) carry no IBT/SHSTK note, so the linker gives none to any
#   program of this system (/usr/bin/ls neither). The check asks instead
#   for the ENDBR64 that -fcf-protection puts at the entry of the
#   functions: without the flag a program has the start files' two.
VORSATZ_OHNE_BEWEIS="memcpy memmove memset wmemcpy wmemmove"
haertung() {
    paket_vorhanden
    command -v hardening-check > /dev/null || fehler "hardening-check is missing (package devscripts; make deps)"
    local ziel="$ARBEIT/haertung" datei name anzahl=0 erwartet bericht ungeschuetzt funktion endbr
    rm -rf "$ziel"
    mkdir -p "$ziel"
    dpkg-deb -x "$paket" "$ziel"
    while IFS= read -r -d '' datei; do
        [[ $(head -c 4 "$datei" | tr -d '\0') == $'\x7fELF' ]] || continue
        anzahl=$((anzahl + 1))
        name=${datei#"$ziel"}
        if bericht=$(hardening-check --verbose --nocfprotection "$datei"); then
            echo "$bericht"
        else
            echo "$bericht"
            grep -q '^ Fortify Source functions: no, only unprotected' <<< "$bericht" \
                || fehler "hardening-check: $name is not hardened (above)"
            hardening-check --nocfprotection --nofortify "$datei" > /dev/null \
                || fehler "hardening-check: $name is not hardened (above)"
            ungeschuetzt=$(sed -n 's/^\tunprotected: //p' <<< "$bericht")
            for funktion in $ungeschuetzt; do
                [[ " $VORSATZ_OHNE_BEWEIS " == *" $funktion "* ]] \
                    || fehler "hardening-check: $name calls $funktion unfortified"
            done
            echo " (unfortified only: $(echo $ungeschuetzt), which lintian does not count)"
        fi
        endbr=$(objdump -d --no-show-raw-insn "$datei" | grep -c 'endbr64' || true)
        ((endbr > 10)) || fehler "$name has $endbr ENDBR64: not compiled with -fcf-protection"
        echo " Control flow protection: $endbr ENDBR64"
    done < <(find "$ziel" -type f -print0 | sort -z)
    erwartet=$(wc -w <<< "$PROGRAMME $MODULE")
    [[ $anzahl == "$erwartet" ]] || fehler "$anzahl ELF files in the package, $erwartet programs and modules installed"
}

menueeintrag() {
    local id eintrag ausgabe
    for id in "$APP_ID" "$AUSWERTUNG_ID"; do
        eintrag="$PACKAGING/$id.desktop"
        ausgabe=$(desktop-file-validate "$eintrag" 2>&1) || true
        [[ -z $ausgabe ]] || fehler "desktop-file-validate $id: $ausgabe"
        grep -qx "Icon=$id" "$eintrag" || fehler "the menu entry $id does not show the icon $id"
        # The action "Handbuch" (right click on the entry) opens the handbook.
        grep -qx "Actions=handbuch;" "$eintrag" || fehler "the menu entry $id has no action handbuch"
        sed -n '/^\[Desktop Action handbuch\]$/,/^\[/p' "$eintrag" | grep -x "Exec=tarvello-auswertung --handbuch" >/dev/null \
            || fehler "the action handbuch of $id does not run tarvello-auswertung --handbuch"
        sed -n '/^\[Desktop Action handbuch\]$/,/^\[/p' "$eintrag" | grep -x "Name\[de\]=Handbuch" >/dev/null \
            || fehler "the action handbuch of $id is not called Handbuch"
    done
    eintrag="$PACKAGING/$AUSWERTUNG_ID.desktop"
    grep -qx "Exec=tarvello-auswertung %f" "$eintrag" || fehler "$AUSWERTUNG_ID does not open the file given"
    grep -qx "MimeType=text/plain;" "$eintrag" || fehler "$AUSWERTUNG_ID is not offered for text files"
    appstreamcli validate --no-net "$PACKAGING/$APP_ID.metainfo.xml" || fehler "appstreamcli validate failed"
}

# Twenty spins with a two-thirds-law bet, a hit and a typo in between.
permanenz() {
    printf '%s\n' 17 4 22 17 31 9 0 26 13 4 35 8 2 30 11 x 19 6 23 1 2
}

installation() {
    local ziel="$ARBEIT/destdir" name
    rm -rf "$ziel"
    DESTDIR=$ziel "$CMAKE" --install "$BUILD" --prefix /usr > "$ARBEIT/install.log" \
        || { cat "$ARBEIT/install.log"; fehler "cmake --install failed"; }
    # The handbook where the evaluation window looks for it from
    # /usr/bin, reached also through the documents' folder.
    [[ -s $ziel/usr/share/tarvello/handbuch/index.html ]] || fehler "the handbook is not installed"
    [[ -s $ziel/usr/share/doc/tarvello/handbuch/index.html ]] \
        || fehler "/usr/share/doc/tarvello/handbuch does not lead to the handbook"
    for name in $PROGRAMME; do
        [[ -x $ziel/usr/bin/$name ]] || fehler "$name is not installed"
        # Section 1 without a language folder: found also with LANG=C.
        LANG=C LC_ALL=C man -M "$ziel/usr/share/man" -w "$name" > /dev/null \
            || fehler "man does not find the page of $name"
    done

    local erwartet installiert
    erwartet=$(permanenz | "$BUILD/bin/tarvello-replay")
    installiert=$(permanenz | "$ziel/usr/bin/tarvello-replay")
    grep -q '^Summe: 20 Coups, 1 abgelehnt, Einsatz 88, Gewinn 36, Endsaldo 948,' <<< "$erwartet" \
        || fehler "the build's tarvello-replay plays the permanence wrongly: $erwartet"
    if [[ $installiert != "$erwartet" ]]; then
        diff <(echo "$erwartet") <(echo "$installiert") || true
        fehler "the installed tarvello-replay plays differently from the build's"
    fi
}

case $pruefung in
    bauen | inhalt | steuerdaten | menueeintrag | installation | haertung) "$pruefung" ;;
    lintian) lintian_pruefen ;;
    *) fehler "unknown check '$pruefung'" ;;
esac
