#!/bin/bash
# The README's picture of the window on Windows, taken under Wine on a
# virtual display after the same twenty spins as docs/screenshot.png
# (`make windows-screenshot`):
#
#   bash packaging/windows/bildschirmfoto.sh TARVELLO.EXE BILD.png
#
# Wine lacks Windows' Arial and MS Sans Serif; the prefix maps both to
# Liberation Sans, which has Arial's metrics. German locale, a steady caret.
# The date is the day the picture is taken.
set -euo pipefail
# shellcheck source=packaging/windows/wine-umgebung.sh
source "$(dirname "$0")/wine-umgebung.sh"

programm=$1
bild=$2
[[ -x $programm ]] || fehler "$programm is missing: make windows builds it"

wine_umgebung_starten
wine reg add 'HKCU\Control Panel\Desktop' /v CursorBlinkRate /t REG_SZ /d -1 /f > /dev/null 2>&1
wineserver -w

LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 wine "$programm" > /dev/null 2>&1 &
fenster=$(fenster_warten "tar-vello Vers. 1.1")
xdotool windowfocus --sync "$fenster"
sleep 1
for zahl in 17 4 22 17 31 9 0 26 13 4 35 8 2 30 11 19 6 23 1 2; do
    xdotool type --delay 30 "$zahl"
    xdotool key Return
done
sleep 2
import -window "$fenster" "$bild"
meldung "$bild: $(identify -format '%w × %h' "$bild")"
