#!/usr/bin/env bash
# Replays every session record (*.jsonl.gz) in a folder, headless, in name
# order; fails at the first that does not reach its recorded states, or when
# there is none to replay. A record NAME.jsonl.gz with a check script NAME.bot
# beside it is judged by the script (--script) instead of its state hashes.
# Each replay's output goes to LOGS/<record>.log.
#   ReplayRecords.sh SLOTS FOLDER LOGS
set -euo pipefail
slots=$1
folder=$2
logs=$3
mkdir -p "$logs"
shopt -s nullglob
records=("$folder"/*.jsonl.gz)
if ((${#records[@]} == 0)); then
    echo "no session record in $folder" >&2
    exit 1
fi
for record in "${records[@]}"; do
    log=$logs/$(basename "$record").log
    checks=()
    [[ -f ${record%.jsonl.gz}.bot ]] && checks=(--script "${record%.jsonl.gz}.bot")
    status=0
    "$slots" --replay "$record" --headless "${checks[@]}" >"$log" 2>&1 || status=$?
    if ((status != 0)); then
        grep -v '^\[' "$log" >&2 || tail -n 5 "$log" >&2
        echo "replay of $record ended with $status (its output: $log)" >&2
        echo "a change meant to alter what a kept session plays: scripts/rerecord records them anew" >&2
        exit 1
    fi
    echo "replayed $record"
done
