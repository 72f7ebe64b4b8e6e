#!/usr/bin/env bash
# Replays every session record (*.jsonl.gz) in a folder, headless, in name
# order; fails at the first that does not reach its recorded states, or when
# there is none to replay.
#   ReplayRecords.sh SLOTS FOLDER [SCREENSHOT_DIR]
set -euo pipefail
slots=$1
folder=$2
shopt -s nullglob
records=("$folder"/*.jsonl.gz)
if ((${#records[@]} == 0)); then
    echo "no session record in $folder" >&2
    exit 1
fi
for record in "${records[@]}"; do
    status=0
    "$slots" --replay "$record" --headless >"$record.replay.log" 2>&1 || status=$?
    if ((status != 0)); then
        grep '^replay:\|^slots:' "$record.replay.log" >&2 || tail -n 5 "$record.replay.log" >&2
        echo "replay of $record ended with $status (its output: $record.replay.log)" >&2
        exit 1
    fi
    echo "replayed $record"
done
