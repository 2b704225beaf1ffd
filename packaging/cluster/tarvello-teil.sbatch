#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# One part of a simulation on a Slurm cluster, run as an array job:
#
#   sbatch --array=1-N tarvello-teil.sbatch --seed S [tarvello-sim options …]
#
# Task K of N plays the sessions of part K/N and writes their totals to
# teil-K.tarvello in the job's working folder; tarvello-zusammenfuehren.sbatch
# merges them into the report of one run. tarvello-cluster.sh submits both.
# The seed must be given: every part draws the spins of its own sessions
# from it. The task's CPUs (--cpus-per-task) become the simulator's threads.
#SBATCH --job-name=tarvello-teil
#SBATCH --cpus-per-task=1
set -euo pipefail

if [[ -z ${SLURM_ARRAY_TASK_ID:-} || -z ${SLURM_ARRAY_TASK_COUNT:-} ]]; then
    echo "tarvello-teil.sbatch: als Array-Job abschicken: sbatch --array=1-N tarvello-teil.sbatch --seed S …" >&2
    exit 2
fi

exec "${TARVELLO_SIM:-tarvello-sim}" "$@" \
    --threads "${SLURM_CPUS_PER_TASK:-1}" \
    --teil "$SLURM_ARRAY_TASK_ID/$SLURM_ARRAY_TASK_COUNT" \
    --teilergebnis "teil-$SLURM_ARRAY_TASK_ID.tarvello"
