#!/bin/bash
# Runs a Windows program under Wine the way the tests need it: no display,
# no Wine chatter on standard error, nothing added to the desktop's menus,
# and a prefix of its own: WINEPREFIX when set, else one beside the build's
# bin/ folder, made on first use and gone with the build folder.
#
#   bash tests/windows/wine.sh PROGRAM.exe [ARGUMENTS...]
#
# The program's standard streams and exit status are passed through.
set -euo pipefail

programm=$1
if [[ -z ${WINEPREFIX:-} ]]; then
    WINEPREFIX=$(cd "$(dirname "$programm")/.." && pwd)/wine
fi
export WINEPREFIX
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko installer at the prefix's creation, no menu entries.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY
exec wine "$@"
