# Shared by the scripts that show the Windows programs under Wine
# (windows-test.sh, bildschirmfoto.sh); sourced, not run:
#   source packaging/windows/wine-umgebung.sh
#   wine_umgebung_starten     # a throw-away prefix and a virtual display
#   ...
#   (an EXIT trap ends Wine and Xvfb and removes the prefix)

WINE_UMGEBUNG_HIER=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

fehler() {
    echo "FEHLER: $*" >&2
    exit 1
}

meldung() {
    echo "-- $*" >&2
}

wine_umgebung_aufraeumen() {
    if [[ -n ${WINEPREFIX:-} ]]; then wineserver -k 2> /dev/null || true; fi
    if [[ -n ${XVFB_PID:-} ]]; then kill "$XVFB_PID" 2> /dev/null || true; fi
    if [[ -n ${WINE_UMGEBUNG_ORDNER:-} ]]; then rm -rf "$WINE_UMGEBUNG_ORDNER"; fi
}

# A 64-bit prefix of its own (nothing added to the desktop's menus, no Mono
# or Gecko installer), Arial and MS Sans Serif mapped to Liberation Sans as
# on a Windows that has them, and an X server on a free display.
wine_umgebung_starten() {
    WINE_UMGEBUNG_ORDNER=$(mktemp -d)
    trap wine_umgebung_aufraeumen EXIT
    export WINEPREFIX=$WINE_UMGEBUNG_ORDNER/wine
    export WINEARCH=win64
    export WINEDEBUG=${WINEDEBUG:--all}
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$WINE_UMGEBUNG_ORDNER/display" \
        > /dev/null 2>&1 &
    XVFB_PID=$!
    local i
    for ((i = 0; i < 100; i++)); do
        [[ -s $WINE_UMGEBUNG_ORDNER/display ]] && break
        sleep 0.1
    done
    [[ -s $WINE_UMGEBUNG_ORDNER/display ]] || fehler "Xvfb did not start"
    export DISPLAY=:$(cat "$WINE_UMGEBUNG_ORDNER/display")

    meldung "creating the Wine prefix"
    wineboot --init > /dev/null 2>&1 || fehler "wineboot failed"
    wine reg import "$WINE_UMGEBUNG_HIER/wine-schriften.reg" > /dev/null 2>&1 \
        || fehler "the font replacements did not go into the prefix"
    wineserver -w
}

# Waits up to 60 s for a window whose title is exactly $1; prints its id.
fenster_warten() {
    local titel=$1 muster id
    muster=$(sed 's/[][\.*^$?+(){}|]/\\&/g' <<< "$titel")
    # Generous: a window of 20 MB takes Wine a minute to start while other
    # builds share the machine.
    id=$(timeout 180 xdotool search --sync --onlyvisible --name "^$muster\$" 2> /dev/null | head -n1) || true
    [[ -n $id ]] || fehler "no window '$titel' appeared"
    echo "$id"
}

# Clicks at x,y within the window $1 (its client area, as Wine has no frame
# without a window manager).
klicken() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}
