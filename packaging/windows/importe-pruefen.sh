#!/bin/bash
# Checks that Windows programs stand alone: each may import only DLLs that
# come with Windows itself, none of MinGW's runtime (libgcc_s_seh-1.dll,
# libstdc++-6.dll, libwinpthread-1.dll) nor Qt's.
#
#   bash packaging/windows/importe-pruefen.sh PROGRAM.exe...
#
# Prints each program's imports; exit status 1 and the offending DLL when
# one imports anything else.
set -euo pipefail

# Windows' own DLLs (Qt 6 needs Windows 10), and the API sets
# api-ms-win-*.dll that Windows' loader resolves itself.
WINDOWS_DLLS=" advapi32.dll authz.dll bcrypt.dll comctl32.dll comdlg32.dll crypt32.dll d3d11.dll
 d3d9.dll dwmapi.dll dwrite.dll dxgi.dll gdi32.dll imm32.dll kernel32.dll mpr.dll msvcrt.dll
 netapi32.dll ole32.dll oleaut32.dll secur32.dll setupapi.dll shell32.dll shlwapi.dll user32.dll
 shcore.dll userenv.dll uxtheme.dll version.dll winmm.dll winspool.drv ws2_32.dll wtsapi32.dll "

objdump=x86_64-w64-mingw32-objdump
command -v $objdump > /dev/null || { echo "FEHLER: $objdump is missing (package binutils-mingw-w64-x86-64)" >&2; exit 1; }

fehler=0
for programm in "$@"; do
    importe=$($objdump -p "$programm" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z' | sort -u)
    [[ -n $importe ]] || { echo "FEHLER: $programm imports nothing: not a Windows program?" >&2; fehler=1; continue; }
    echo "$(basename "$programm"): $(echo $importe)"
    for dll in $importe; do
        if [[ $dll != api-ms-win-*.dll && " $(echo $WINDOWS_DLLS) " != *" $dll "* ]]; then
            echo "FEHLER: $(basename "$programm") imports $dll, which is not Windows' own" >&2
            fehler=1
        fi
    done
done
exit $fehler
