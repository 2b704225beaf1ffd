#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Merges the N parts of tarvello-teil.sbatch into the report of one run,
# submitted to start once the array job has ended well:
#
#   sbatch --dependency=afterok:ARRAYJOB tarvello-zusammenfuehren.sbatch N [--json] [--diagramm DATEI]
#
# The report goes to the job's output file (--output). A part that is
# missing or does not belong makes the simulator refuse with one line.
#SBATCH --job-name=tarvello-zusammenfuehren
#SBATCH --cpus-per-task=1
set -euo pipefail

teile=${1:-}
if [[ ! $teile =~ ^[1-9][0-9]*$ ]]; then
    echo "tarvello-zusammenfuehren.sbatch: erst die Zahl der Teile angeben, dann höchstens --json und --diagramm DATEI" >&2
    exit 2
fi
shift

dateien=()
for ((k = 1; k <= teile; k++)); do
    dateien+=("teil-$k.tarvello")
done
exec "${TARVELLO_SIM:-tarvello-sim}" "$@" --zusammenfuehren "${dateien[@]}"
