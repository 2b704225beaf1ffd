#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A Slurm cluster of one machine, for the length of a test:
#
#   packaging/cluster/cluster-test.sh BIN
#
# Starts munged, slurmctld and slurmd as this script's own processes, with a
# private key, configuration and state in a temporary folder and ports of
# their own (nothing of the system's Slurm or munge is used or touched),
# submits a simulation in three parts with tarvello-cluster.sh (report and
# fan chart, and once more with --json), waits for the merges and compares
# their bytes with one run of the same simulation. Runs the same split with
# GNU parallel. Stops the daemons and removes the folder at the end, also
# on failure. BIN holds tarvello-sim and the chart module. Needs root:
# slurmd starts the jobs.
set -euo pipefail

bin=$(cd "${1:?Aufruf: cluster-test.sh BIN}" && pwd)
hier=$(cd "$(dirname "$0")" && pwd)
sim=$bin/tarvello-sim
optionen=(--seed 11 --sitzungen 2000 --coups 300 --spiele 2/3,favoriten)
teile=3

fehler() { echo "cluster-test: $*" >&2; exit 1; }
[[ -x $sim ]] || fehler "$sim fehlt (erst bauen)"
(($(id -u) == 0)) || fehler "braucht root: slurmd startet die Jobs"
for programm in munged slurmctld slurmd sbatch scontrol parallel; do
    command -v "$programm" > /dev/null || fehler "$programm fehlt (make cluster-test installiert es)"
done

ordner=$(mktemp -d /tmp/tarvello-cluster.XXXXXX)
export SLURM_CONF=$ordner/slurm.conf

aufraeumen() {
    scontrol shutdown > /dev/null 2>&1 || true
    for pid in "$ordner"/slurmctld.pid "$ordner"/slurmd.pid "$ordner"/munge/munged.pid; do
        [[ -s $pid ]] || continue
        local p; p=$(cat "$pid")
        for _ in $(seq 50); do kill -0 "$p" 2> /dev/null || break; sleep 0.1; done
        kill "$p" 2> /dev/null || true
    done
    rm -rf "$ordner"
}
trap aufraeumen EXIT

# --- munge with a key of its own on a socket of its own ----------------------
mkdir -m 700 "$ordner"/munge
head -c 1024 /dev/urandom > "$ordner"/munge/munge.key
chmod 600 "$ordner"/munge/munge.key
munged --force --socket="$ordner"/munge/munge.sock --key-file="$ordner"/munge/munge.key \
       --pid-file="$ordner"/munge/munged.pid --log-file="$ordner"/munge/munged.log \
       --seed-file="$ordner"/munge/munged.seed

# --- slurmctld and slurmd on this machine ------------------------------------
knoten=$(hostname -s)
mkdir -p "$ordner"/zustand "$ordner"/spool "$ordner"/protokoll "$ordner"/arbeit
cat > "$SLURM_CONF" <<KONFIGURATION
ClusterName=tarvellotest
SlurmctldHost=$knoten(127.0.0.1)
SlurmctldPort=16817
SlurmdPort=16818
SlurmUser=root
SlurmdUser=root
AuthType=auth/munge
AuthInfo=socket=$ordner/munge/munge.sock
CredType=cred/munge
StateSaveLocation=$ordner/zustand
SlurmdSpoolDir=$ordner/spool
SlurmctldPidFile=$ordner/slurmctld.pid
SlurmdPidFile=$ordner/slurmd.pid
SlurmctldLogFile=$ordner/protokoll/slurmctld.log
SlurmdLogFile=$ordner/protokoll/slurmd.log
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
SwitchType=switch/none
MpiDefault=none
ReturnToService=2
SchedulerType=sched/backfill
SelectType=select/cons_tres
SelectTypeParameters=CR_Core
JobCompType=jobcomp/none
AccountingStorageType=accounting_storage/none
NodeName=$knoten NodeAddr=127.0.0.1 CPUs=$(nproc) State=UNKNOWN
PartitionName=tarvello Nodes=ALL Default=YES MaxTime=INFINITE State=UP
KONFIGURATION
slurmctld -i
slurmd

bereit=
for _ in $(seq 60); do
    if sinfo -h -o %t 2> /dev/null | grep -qx idle; then bereit=1; break; fi
    sleep 1
done
[[ -n $bereit ]] || { cat "$ordner"/protokoll/*.log >&2; fehler "der Knoten meldet sich nicht bereit"; }

# --- the simulation in parts, twice: report and chart, and JSON lines -------
abschicken() {
    TARVELLO_SIM=$sim bash "$hier"/tarvello-cluster.sh "$teile" "$@" | awk '{ print $NF }'
}
job_text=$(abschicken "$ordner"/arbeit/text "${optionen[@]}" --diagramm "$ordner"/arbeit/text/faecher.png)
job_json=$(abschicken "$ordner"/arbeit/json "${optionen[@]}" --json)

# Waits for a job to leave the queue and checks that it ended well.
warten() {
    local job=$1 zustand=
    for _ in $(seq 600); do
        zustand=$(scontrol show job "$job" -o 2> /dev/null | grep -o 'JobState=[A-Z_]*' | cut -d= -f2)
        case $zustand in
            COMPLETED) return 0 ;;
            FAILED|CANCELLED|TIMEOUT|NODE_FAIL|OUT_OF_MEMORY|BOOT_FAIL|DEADLINE)
                cat "$ordner"/arbeit/*/*.fehler >&2 2> /dev/null || true
                fehler "Job $job endete mit $zustand" ;;
        esac
        sleep 1
    done
    fehler "Job $job endete nicht in zehn Minuten (zuletzt: ${zustand:-unbekannt})"
}
warten "$job_text"
warten "$job_json"

einzel=$ordner/einzel
mkdir "$einzel"
"$sim" "${optionen[@]}" --diagramm "$einzel"/faecher.png > "$einzel"/bericht.txt
"$sim" "${optionen[@]}" --json > "$einzel"/sitzungen.jsonl

vergleichen() {
    cmp "$1" "$2" || fehler "$3 weicht von einem einzigen Lauf ab"
}
vergleichen "$ordner"/arbeit/text/bericht.txt "$einzel"/bericht.txt "der Bericht über Slurm"
vergleichen "$ordner"/arbeit/text/faecher.png "$einzel"/faecher.png "das Fächerdiagramm über Slurm"
for ((k = 1; k <= teile; k++)); do cat "$ordner"/arbeit/json/teil-$k.jsonl; done > "$ordner"/teile.jsonl
vergleichen "$ordner"/teile.jsonl <(head -n -1 "$einzel"/sitzungen.jsonl) "die Sitzungszeilen der Teile über Slurm"
vergleichen "$ordner"/arbeit/json/bericht.txt <(tail -n 1 "$einzel"/sitzungen.jsonl) "die Zusammenfassung über Slurm"
echo "cluster-test: Slurm, $teile Teile: Bericht, Fächerdiagramm und JSON-Zeilen gleich einem Lauf"

# --- the same with GNU parallel, as the README shows it ---------------------
(cd "$ordner"/arbeit && mkdir parallel && cd parallel &&
 parallel --will-cite "$sim" --teil {}/$teile "${optionen[@]}" --teilergebnis teil-{}.tarvello ::: $(seq $teile) &&
 "$sim" --zusammenfuehren $(seq -f 'teil-%g.tarvello' $teile) > bericht.txt)
vergleichen "$ordner"/arbeit/parallel/bericht.txt "$einzel"/bericht.txt "der Bericht über GNU parallel"
echo "cluster-test: GNU parallel, $teile Teile: Bericht gleich einem Lauf"
