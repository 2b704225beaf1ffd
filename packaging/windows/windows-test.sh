#!/bin/bash
# The Windows programs as a user meets them, under Wine on a virtual display
# (`make windows-test`, after `make windows-paket`):
#
#   bash packaging/windows/windows-test.sh BUILD_WINDOWS
#
#  1. build-windows/bin/tarvello.exe starts and shows its window; numbers are
#     typed with real keystrokes (a typo brings the error box, a number does
#     not); Datei → Beenden → "Beenden" quits it, with exit status 0.
#  2. The setup program installs silently (/S) into C:\Program Files\Tarvello
#     exactly the files of the zip, plus the uninstaller and the Start-menu
#     entries; the installed window opens, and so does the evaluation
#     window; the installed tarvello-replay.exe writes the bytes that the
#     Linux build recorded (tests/golden), and through the installed chart
#     module a PNG (an SVG is refused: Windows' Qt has no Qt Svg).
#  3. The uninstaller (/S) removes it all: the drive holds the same files and
#     the registry the same software keys as before the installation.
set -euo pipefail
# shellcheck source=packaging/windows/wine-umgebung.sh
source "$(dirname "$0")/wine-umgebung.sh"

bau=$(cd "$1" && pwd)
golden=$(cd "$(dirname "$0")/../../tests/golden" && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$bau/CMakeCache.txt")
setup=$bau/tarvello-$version-win64-setup.exe
zip=$bau/tarvello-$version-win64.zip
[[ -x $bau/bin/tarvello.exe ]] || fehler "$bau/bin/tarvello.exe is missing: make windows builds it"
[[ -f $setup && -f $zip ]] || fehler "the setup program or the zip is missing: make windows-paket makes them"

TITEL="tar-vello Vers. 1.1"

# Types `text` into the focused window and confirms it with Enter.
eingeben() {
    xdotool type --delay 30 "$1"
    xdotool key Return
}

# Whether an error box or a menu (both titled with the program's name) is
# open.
fehlerkasten() {
    xdotool search --onlyvisible --name '^tarvello$' > /dev/null 2>&1
}

# Runs the command "$@" every 0.1 s until it succeeds, for 10 s at most.
bis() {
    local i
    for ((i = 0; i < 100; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

kein_fehlerkasten() {
    ! fehlerkasten
}

# Gives the window $1 the keyboard: without a window manager nobody does.
fokus() {
    xdotool windowfocus --sync "$1"
    sleep 0.5
}

# Starts the Windows program $1 and waits for its window; sets PROGRAMM_PID
# and FENSTER.
starten() {
    wine "$1" > "$WINE_UMGEBUNG_ORDNER/programm.log" 2>&1 &
    PROGRAMM_PID=$!
    FENSTER=$(fenster_warten "$TITEL")
    fokus "$FENSTER"
}

# Whether the window $1's client area (all of the X window, as Wine draws no
# frame without a window manager) is $2 × $3 pixels; a height of 0 checks the
# width only.
groesse_pruefen() {
    local WIDTH HEIGHT X Y SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    [[ $WIDTH == "$2" ]] || fehler "the window '$(xdotool getwindowname "$1")' is $WIDTH pixels wide, not $2"
    [[ $3 == 0 || $HEIGHT == "$3" ]] || fehler "the window '$(xdotool getwindowname "$1")' is $HEIGHT pixels high, not $3"
}

# Datei → Beenden, then the dialog's "Beenden" button; the program must end
# with exit status 0.
beenden() {
    klicken "$FENSTER" 15 10           # "Datei" in the menu bar
    # Its menu, a window of its own that bears the program's name: the second
    # of its two items of equal height is "Beenden".
    bis fehlerkasten || fehler "Datei did not open its menu"
    local menue HEIGHT WIDTH X Y SCREEN WINDOW
    menue=$(xdotool search --onlyvisible --name '^tarvello$' | head -n1)
    eval "$(xdotool getwindowgeometry --shell "$menue")"
    klicken "$menue" 40 $((HEIGHT * 3 / 4))
    local frage
    frage=$(fenster_warten "Beenden?")
    groesse_pruefen "$frage" 169 121
    klicken "$frage" 80 36             # its button "Beenden" at (40, 24), 81 × 25
    local status=0 i
    for ((i = 0; i < 300; i++)); do
        kill -0 "$PROGRAMM_PID" 2> /dev/null || break
        sleep 0.1
    done
    kill -0 "$PROGRAMM_PID" 2> /dev/null && fehler "the program still runs 30 s after Beenden"
    wait "$PROGRAMM_PID" || status=$?
    [[ $status == 0 ]] || { cat "$WINE_UMGEBUNG_ORDNER/programm.log" >&2; fehler "the program ended with status $status"; }
}

fenster_testen() {
    meldung "tarvello.exe: window, keystrokes, quit through the menu"
    starten "$bau/bin/tarvello.exe"
    groesse_pruefen "$FENSTER" 191 0   # below the menu bar: 191 × 569
    eingeben x
    bis fehlerkasten || fehler "the typo 'x' brought no error box: the keystrokes do not reach the game"
    fokus "$(xdotool search --onlyvisible --name '^tarvello$' | head -n1)"
    xdotool key Return
    bis kein_fehlerkasten || fehler "Enter did not close the error box"
    fokus "$FENSTER"
    local zahl
    for zahl in 17 4 22 17 31 9 0 26 13; do
        eingeben "$zahl"
    done
    sleep 2
    fehlerkasten && fehler "a valid number brought an error box"
    beenden
}

# The files below a folder, relative to it, one per line.
dateien() {
    (cd "$1" && find . -type f | sed 's|^\./||' | sort)
}

# The drive's files (Wine's own and the temporary ones aside) and the
# registry's software keys (Wine's own settings aside), as text.
stand() {
    dateien "$WINEPREFIX/drive_c" | grep -v -e '^windows/' -e '/Temp/'
    local schluessel
    for schluessel in 'HKLM\Software' 'HKCU\Software'; do
        wine reg export "$schluessel" 'C:\stand.reg' /y > /dev/null 2>&1 \
            || fehler "reg export $schluessel failed"
        iconv -f UTF-16 -t UTF-8 "$WINEPREFIX/drive_c/stand.reg" | tr -d '\r' \
            | awk '/^\[/ { wine = index($0, "\\Software\\Wine\\") > 0 } !wine'
    done
    rm -f "$WINEPREFIX/drive_c/stand.reg"
}

# The installed command-line tools, from the folder of the recordings (Wine
# maps it to a drive): the recorded bytes, and a chart through the module.
werkzeuge_testen() {
    local ziel=$1 aus=$WINE_UMGEBUNG_ORDNER/ausgabe status
    meldung "the installed tarvello-replay.exe and tarvello-sim.exe against tests/golden"
    (cd "$golden" && wine "$ziel/tarvello-replay.exe" --zahlen --statistik --json liste.txt) > "$aus" \
        || fehler "the installed tarvello-replay.exe failed"
    cmp "$aus" "$golden/liste.statistik.jsonl" || fehler "the installed tarvello-replay.exe wrote other bytes than Linux's"
    (cd "$golden" && wine "$ziel/tarvello-replay.exe" gemischt.txt 2> /dev/null) > "$aus" \
        || fehler "the installed tarvello-replay.exe failed on gemischt.txt"
    cmp "$aus" "$golden/gemischt.tabelle" || fehler "the installed tarvello-replay.exe wrote other bytes than Linux's"
    wine "$ziel/tarvello-sim.exe" --seed 1 --sitzungen 1000 --coups 500 > "$aus" \
        || fehler "the installed tarvello-sim.exe failed"
    cmp "$aus" "$golden/sim_standard.bericht" || fehler "the installed tarvello-sim.exe wrote other bytes than Linux's"

    meldung "charts through the installed tarvello-diagramm.dll"
    local bild=$WINE_UMGEBUNG_ORDNER/saldo.png
    (cd "$golden" && wine "$ziel/tarvello-replay.exe" --zahlen --diagramm "$(winepath -w "$bild")" liste.txt) \
        > /dev/null || fehler "tarvello-replay.exe --diagramm failed"
    file "$bild" | grep -q 'PNG image data, 1200 x 600' || fehler "no PNG of 1200 × 600 pixels: $(file "$bild")"
    bild=$WINE_UMGEBUNG_ORDNER/faecher.png
    wine "$ziel/tarvello-sim.exe" --seed 1 --sitzungen 100 --coups 100 --diagramm "$(winepath -w "$bild")" \
        > /dev/null || fehler "tarvello-sim.exe --diagramm failed"
    file "$bild" | grep -q 'PNG image data, 1200 x 600' || fehler "no PNG of 1200 × 600 pixels: $(file "$bild")"
    status=0
    (cd "$golden" && wine "$ziel/tarvello-replay.exe" --diagramm saldo.svg liste.txt) > /dev/null \
        2> "$aus" || status=$?
    [[ $status == 2 ]] && grep -q 'nur als PNG' "$aus" || fehler "an SVG chart was not refused: status $status, $(cat "$aus")"
}

installation_testen() {
    local laufwerk=$WINEPREFIX/drive_c
    local ziel="$laufwerk/Program Files/Tarvello" vorher=$WINE_UMGEBUNG_ORDNER/vorher.txt
    local eintrag='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarvello'
    stand > "$vorher"

    meldung "setup program: silent install"
    wine "$setup" /S
    wineserver -w
    [[ -x $ziel/tarvello.exe ]] || fehler "the setup program did not install C:\\Program Files\\Tarvello\\tarvello.exe"

    # Exactly the zip's files, and the uninstaller.
    local entpackt=$WINE_UMGEBUNG_ORDNER/zip
    mkdir -p "$entpackt"
    (cd "$entpackt" && cmake -E tar xf "$zip")
    if ! diff <( (dateien "$entpackt"/*; echo Uninstall.exe) | sort) <(dateien "$ziel") > "$WINE_UMGEBUNG_ORDNER/inhalt.diff"; then
        cat "$WINE_UMGEBUNG_ORDNER/inhalt.diff" >&2
        fehler "the installed files differ from the zip's (<: zip, >: installed)"
    fi
    local datei
    for datei in tarvello.exe tarvello-auswertung.exe tarvello-replay.exe tarvello-sim.exe tarvello-diagramm.dll \
                 handbuch/index.html LICENSE.txt Lizenzen/LIESMICH.txt Lizenzen/Qt/LGPL-3.0-only.txt \
                 Lizenzen/MinGW-w64/copyright.txt Lizenzen/GCC/copyright.txt Lizenzen/Boost/copyright.txt; do
        [[ -s $ziel/$datei ]] || fehler "$datei is not installed"
    done
    local eintrag_name
    for eintrag_name in Tarvello "Tarvello Auswertung" Handbuch; do
        find "$laufwerk" -path "*Start Menu/Programs/Tarvello/$eintrag_name.lnk" | grep -q . \
            || fehler "no Start-menu entry $eintrag_name"
    done
    wine reg query "$eintrag" > /dev/null 2>&1 || fehler "no uninstall entry in the registry"

    meldung "the installed tarvello.exe"
    starten "$ziel/tarvello.exe"
    beenden

    meldung "the installed tarvello-auswertung.exe opens its window"
    wine "$ziel/tarvello-auswertung.exe" > "$WINE_UMGEBUNG_ORDNER/auswertung.log" 2>&1 &
    local auswertung_pid=$!
    fenster_warten "Tarvello Auswertung" > /dev/null
    kill -0 "$auswertung_pid" 2> /dev/null || fehler "tarvello-auswertung.exe ended at once"
    # Ended from outside: closed, it would leave its settings in the
    # registry, which the uninstall check would find.
    kill "$auswertung_pid"
    wait "$auswertung_pid" 2> /dev/null || true

    werkzeuge_testen "$ziel"

    meldung "uninstaller: silent uninstall"
    wine "$ziel/Uninstall.exe" /S
    wineserver -w
    sleep 2
    wineserver -w
    [[ ! -e $ziel ]] || fehler "the uninstaller left the folder C:\\Program Files\\Tarvello"
    if ! diff "$vorher" <(stand) > "$WINE_UMGEBUNG_ORDNER/rest.diff"; then
        cat "$WINE_UMGEBUNG_ORDNER/rest.diff" >&2
        fehler "the uninstaller left files or registry keys behind, or removed others (<: before, >: after)"
    fi
}

wine_umgebung_starten
fenster_testen
installation_testen
meldung "all checks passed"
