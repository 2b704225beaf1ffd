#!/usr/bin/env bash
# Keeps the documentation and the programs together, run by CTest:
#
#   bash tests/doku/doku.sh CHECK BUILD/tests/doku/doku.conf
#
# CHECK is one of
#   optionen   every option a tool's --help lists is in the OPTIONEN of its
#              manual page and in the handbook, and every option these
#              name exists: a manual page's list is its tool's, anything
#              else they name is some tool's, and a command line in the
#              handbook uses only its tool's options
#   ausgaben   every block of the handbook written ```{.ausgabe befehl="…"}
#              is what its command prints, run in docs/handbuch with the
#              build's tools first on PATH (trailing empty lines aside): the
#              worked examples and reports stay the programs' own
#   handbuch   pandoc makes the handbook without a warning (a picture it
#              cannot find is one), with no script and nothing fetched from
#              elsewhere, and every link inside it leads to an anchor
# doku.conf (written by tests/doku/CMakeLists.txt) names the tools, the
# manual pages, the chapters and pandoc's command line.
set -euo pipefail

pruefung=$1
# shellcheck source=/dev/null
source "$2"

befunde=()
befund() { befunde+=("$*"); }
ende() {
    if ((${#befunde[@]})); then
        printf 'FEHLER: %s\n' "${befunde[@]}" >&2
        exit 1
    fi
}

# Options of other programs that the handbook names (sbatch, GNU parallel).
FREMDE_OPTIONEN="--array --partition --cpus-per-task --sshlogin"

# The long options a tool's --help lists: the lines "  --name" or
# "  -h, --help" of its options.
hilfe_optionen() {
    local variable=PROGRAMM_${1//-/_}
    "${!variable}" --help | sed -n 's/^  \(-h, \)\?\(--[a-z][a-z0-9-]*\).*/\2/p' | sort -u
}

# The options a manual page lists in its section OPTIONEN: the first long
# option of the line after each .TP.
seite_optionen() {
    awk '/^\.SH/ { drin = ($2 == "OPTIONEN") } drin && vorher ~ /^\.TP/ { print } { vorher = $0 }' "$1" \
        | sed 's/\\-/-/g' | grep -o -- '--[a-z][a-z0-9-]*' | sort -u
}

# Every long option a manual page names anywhere.
seite_alle() {
    sed 's/\\-/-/g' "$1" | grep -o -- '--[a-z][a-z0-9-]*' | sort -u || true
}

# Every long option the handbook names, as a word of its own.
handbuch_alle() {
    # shellcheck disable=SC2086
    cat $KAPITEL | grep -oP -- '(?<![\w-])--[a-z][a-z0-9-]*(?![\w-])' | sort -u || true
}

optionen() {
    local werkzeug alle="" hilfe seite option
    declare -A von
    for werkzeug in $WERKZEUGE; do
        hilfe=$(hilfe_optionen "$werkzeug")
        [[ -n $hilfe ]] || befund "$werkzeug --help lists no option"
        von[$werkzeug]=$hilfe
        alle+=$'\n'$hilfe
    done
    alle=$(sort -u <<< "$alle" | sed '/^$/d')

    local handbuch
    handbuch=$(handbuch_alle)
    for werkzeug in $WERKZEUGE; do
        seite="$MANUAL/$werkzeug.1"
        [[ -f $seite ]] || { befund "$werkzeug has no manual page $seite"; continue; }
        while read -r option; do
            befund "$werkzeug --help lists $option, its manual page ($werkzeug.1, OPTIONEN) does not"
        done < <(comm -23 <(echo "${von[$werkzeug]}") <(seite_optionen "$seite"))
        while read -r option; do
            befund "$werkzeug.1 lists $option under OPTIONEN, $werkzeug --help does not: gone?"
        done < <(comm -13 <(echo "${von[$werkzeug]}") <(seite_optionen "$seite"))
        while read -r option; do
            befund "$werkzeug.1 names $option, which no tool has"
        done < <(comm -13 <(echo "$alle") <(seite_alle "$seite"))
        while read -r option; do
            befund "$werkzeug --help lists $option, the handbook (docs/handbuch) never names it"
        done < <(comm -23 <(echo "${von[$werkzeug]}") <(echo "$handbuch"))
    done
    for seite in "$MANUAL"/*.1; do
        werkzeug=$(basename "$seite" .1)
        [[ -v von[$werkzeug] ]] && continue
        while read -r option; do
            befund "$werkzeug.1 names $option, which no tool has"
        done < <(comm -13 <(echo "$alle") <(seite_alle "$seite"))
    done
    while read -r option; do
        [[ " $FREMDE_OPTIONEN " == *" $option "* ]] && continue
        befund "the handbook names $option, which no tool has: gone?"
    done < <(comm -13 <(echo "$alle") <(echo "$handbuch"))

    # A command line in the handbook, "tarvello-sim --seed 1 …" (a line
    # broken with "\" goes on), uses only its own tool's options.
    local kapitel zeile rest nummer=0 werkzeug_der_zeile=""
    for kapitel in $KAPITEL; do
        nummer=0
        werkzeug_der_zeile=""
        while IFS= read -r zeile; do
            nummer=$((nummer + 1))
            if [[ $zeile =~ (^|[[:space:]/\\\"])(tarvello-(replay|sim|auswertung))(\.exe)?\"?([[:space:]].*)?$ ]]; then
                werkzeug_der_zeile=${BASH_REMATCH[2]}
                rest=${BASH_REMATCH[5]}
            elif [[ -n $werkzeug_der_zeile ]]; then
                rest=$zeile
            else
                continue
            fi
            for option in $(grep -oP -- '(?<![\w-])--[a-z][a-z0-9-]*' <<< "$rest" || true); do
                grep -qx -- "$option" <<< "${von[$werkzeug_der_zeile]}" \
                    || befund "$(basename "$kapitel"):$nummer: $werkzeug_der_zeile has no option $option"
            done
            [[ $zeile == *\\ ]] || werkzeug_der_zeile=""
        done < "$kapitel"
    done
    ende
}

ausgaben() {
    local bloecke="$ARBEIT/ausgaben" datei befehl variable=PROGRAMM_tarvello_replay anzahl=0
    rm -rf "$bloecke"
    mkdir -p "$bloecke"
    # shellcheck disable=SC2086
    for datei in $KAPITEL; do
        awk -v ziel="$bloecke/$(basename "$datei" .md)" '
            /^```\{.*befehl="/ {
                n++
                match($0, /befehl="[^"]*"/)
                print substr($0, RSTART + 8, RLENGTH - 9) > (ziel "-" n ".befehl")
                printf "" > (ziel "-" n ".erwartet")
                drin = 1
                next
            }
            drin && /^```$/ { drin = 0; next }
            drin { print > (ziel "-" n ".erwartet") }' "$datei"
    done
    local pfad
    pfad="$(dirname "${!variable}"):$PATH"
    for befehl in "$bloecke"/*.befehl; do
        [[ -e $befehl ]] || continue
        anzahl=$((anzahl + 1))
        datei=${befehl%.befehl}
        (cd "$HANDBUCH_ORDNER" && PATH=$pfad bash -o pipefail -c "$(cat "$befehl")") > "$datei.ausgabe" 2>&1 \
            || befund "$(basename "$datei"): '$(cat "$befehl")' failed: $(cat "$datei.ausgabe")"
        if ! diff <(sed -e :a -e '/^\n*$/{$d;N;ba' -e '}' "$datei.erwartet") \
                  <(sed -e :a -e '/^\n*$/{$d;N;ba' -e '}' "$datei.ausgabe") > "$datei.diff"; then
            befund "$(basename "$datei"): the block differs from what '$(cat "$befehl")' prints (<: handbook, >: program):
$(cat "$datei.diff")"
        fi
    done
    ((anzahl > 0)) || befund "the handbook has no block of a program's output to check"
    ende
}

handbuch() {
    local html="$ARBEIT/index.html" ausgabe
    rm -rf "$ARBEIT"
    mkdir -p "$ARBEIT"
    # shellcheck disable=SC2086
    if ! ausgabe=$(cd "$HANDBUCH_ORDNER" && "${PANDOC[@]}" --fail-if-warnings --output="$html" $KAPITEL 2>&1); then
        befund "pandoc: $ausgabe"
        ende
    fi
    [[ -z $ausgabe ]] || befund "pandoc warns: $ausgabe"
    grep -qi '<script' "$html" && befund "the handbook holds a script"
    # Self-contained: every picture and style sheet inside the page.
    local quelle
    while read -r quelle; do
        befund "the handbook fetches $quelle from elsewhere"
    done < <(grep -oP '<(img|link|source|iframe)\b[^>]*\b(src|href)="\K(?!data:)[^"]*' "$html" || true)
    # Every link inside leads to an anchor; a link to another file (a
    # chapter's .md) would lead nowhere in the page.
    local ziele verweis
    ziele=$(grep -oP '\bid="\K[^"]+' "$html" | sort -u)
    while read -r verweis; do
        case $verweis in
            '#'*) grep -qxF -- "${verweis#\#}" <<< "$ziele" || befund "the link $verweis leads to no heading or anchor" ;;
            http://* | https://* | mailto:*) ;;
            *) befund "the link $verweis leads out of the page" ;;
        esac
    done < <(grep -oP '<a\b[^>]*\bhref="\K[^"]*' "$html" | sort -u)
    ende
}

case $pruefung in
    optionen | ausgaben | handbuch) "$pruefung" ;;
    *) echo "FEHLER: unknown check '$pruefung'" >&2; exit 1 ;;
esac
