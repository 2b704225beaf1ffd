#!/bin/bash
# Checks that Windows programs and DLLs carry the protections Windows offers
# a program that asks for them: a relocatable image with high-entropy ASLR
# (DYNAMIC_BASE, HIGH_ENTROPY_VA) and DEP (NX_COMPAT), all three in the PE
# header's DllCharacteristics, and the stack protector on our own code (its
# guard, __stack_chk_guard, linked in from the static libssp).
# MinGW-w64's toolchain sets the first three by default and
# cmake/Haertung.cmake adds the last; this check keeps a change of either
# from dropping one silently.
#
#   bash packaging/windows/schutz-pruefen.sh PROGRAM.exe|MODULE.dll...
#
# The files must not be stripped (the build's bin/ folder). Prints what each
# carries; exit status 1 and what is missing when one lacks anything.
set -euo pipefail

objdump=x86_64-w64-mingw32-objdump
nm=x86_64-w64-mingw32-nm
for werkzeug in $objdump $nm; do
    command -v $werkzeug > /dev/null \
        || { echo "FEHLER: $werkzeug is missing (package binutils-mingw-w64-x86-64)" >&2; exit 1; }
done

fehler=0
for datei in "$@"; do
    name=$(basename "$datei")
    merkmale=$($objdump -p "$datei" \
               | awk '/^DllCharacteristics/ { an = 1; next } an && /^\t\t\t/ { print $1; next } { an = 0 }')
    fehlt=""
    for merkmal in DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT; do
        grep -qx "$merkmal" <<< "$merkmale" || fehlt+=" $merkmal"
    done
    # Read whole first: grep -q would end the pipe early (pipefail).
    symbole=$($nm "$datei" 2> /dev/null || true)
    if ! grep -qE ' [BbDdTtRr] __stack_chk_guard$' <<< "$symbole"; then
        fehlt+=" stack-protector(__stack_chk_guard)"
    fi
    if [[ -n $fehlt ]]; then
        echo "FEHLER: $name lacks$fehlt" >&2
        fehler=1
    else
        echo "$name: $(echo $merkmale) stack-protector"
    fi
done
exit $fehler
