#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Submits a simulation split into N parts to Slurm, and its merge:
#
#   tarvello-cluster.sh N ORDNER --seed S [tarvello-sim options …]
#
# The parts run as one array job (sbatch --array=1-N), each writing
# ORDNER/teil-K.tarvello (and, with --json, its session lines to
# ORDNER/teil-K.jsonl); a job that depends on the array's success merges them
# into ORDNER/bericht.txt (with --json: the summary line), and with
# --diagramm DATEI draws the fan chart of the whole run. Prints the two job
# IDs. Further sbatch options (partition, account, time, CPUs per part) come
# from the environment: TARVELLO_SBATCH="--partition=… --cpus-per-task=8".
set -euo pipefail

hier=$(cd "$(dirname "$0")" && pwd)
verwendung() {
    echo "tarvello-cluster.sh: $1 (Aufruf: tarvello-cluster.sh N ORDNER --seed S [tarvello-sim-Optionen …])" >&2
    exit 2
}

(($# >= 2)) || verwendung "Zahl der Teile und Ordner fehlen"
teile=$1 ordner=$2
shift 2
[[ $teile =~ ^[1-9][0-9]*$ ]] || verwendung "„$teile“ ist keine Zahl der Teile"
mkdir -p "$ordner"
ordner=$(cd "$ordner" && pwd)

# Options for the merge: the report's form and the chart; the parts take
# everything but the chart (the merge draws it from all parts).
teil_optionen=() zusammen_optionen=()
while (($#)); do
    case $1 in
        --json) teil_optionen+=("$1"); zusammen_optionen+=("$1") ;;
        --diagramm) (($# >= 2)) || verwendung "--diagramm braucht einen Dateinamen"
                    zusammen_optionen+=("$1" "$2"); shift ;;
        *) teil_optionen+=("$1") ;;
    esac
    shift
done

read -r -a sbatch_optionen <<< "${TARVELLO_SBATCH:-}"
array=$(sbatch --parsable "${sbatch_optionen[@]}" --array="1-$teile" --chdir="$ordner" \
               --output="$ordner/teil-%a.jsonl" --error="$ordner/teil-%a.fehler" \
               "$hier/tarvello-teil.sbatch" "${teil_optionen[@]}")
array=${array%%;*}
zusammen=$(sbatch --parsable "${sbatch_optionen[@]}" --dependency="afterok:$array" --kill-on-invalid-dep=yes \
                  --chdir="$ordner" --output="$ordner/bericht.txt" --error="$ordner/zusammenfuehren.fehler" \
                  "$hier/tarvello-zusammenfuehren.sbatch" "$teile" "${zusammen_optionen[@]}")
zusammen=${zusammen%%;*}
echo "Teile: Job $array, Zusammenführung: Job $zusammen"
