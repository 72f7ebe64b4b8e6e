#!/usr/bin/env bash
# Plays a bot script on the built client with a fresh data folder: a brand-new
# player every time.
#   RunScript.sh SLOTS SCRIPT SHOTS DATA [--second-server SLOTS_SERVER] [--then NEXT_SCRIPT] [-- CLIENT_ARGS...]
# --second-server starts that slots-server beside the client, on a free
# loopback port with a database of its own, and offers its address to the
# client's server switcher (--dev-server); it is stopped when the run ends.
# --then plays NEXT_SCRIPT after SCRIPT on the same data folder with the token
# file removed: a second device's player on the same embedded server.
# CLIENT_ARGS go to the client after the harness's own options. Each run is
# recorded into DATA/<script's name>.jsonl.gz, which ReplayRecords.sh plays back.
set -euo pipefail
source "$(dirname "$0")/../support/slots-server.sh"
slots=$1
script=$2
shots=$3
data=$4
shift 4
second_program=""
if [[ ${1:-} == --second-server ]]; then
    second_program=$2
    shift 2
fi
next_script=""
if [[ ${1:-} == --then ]]; then
    next_script=$2
    shift 2
fi
[[ ${1:-} == -- ]] && shift

second_data=$data.second-server
rm -rf "$data" "$second_data"
mkdir -p "$shots"
server=""
cleanup() {
    [[ -n "$server" ]] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    return 0
}
trap cleanup EXIT

harness=(--headless --fast --data-dir "$data" --screenshot-dir "$shots" --seed 1)
if [[ -n "$second_program" ]]; then
    mkdir -p "$second_data"
    start_slots_server "$second_program" "$second_data" --port 0 --db "$second_data/slots-server.db" --seed 1 \
        --log "$second_data/access.log"
    harness+=(--dev-server "http://$listening")
fi
for played in "$script" ${next_script:+"$next_script"}; do
    rm -f "$data/tokenHolder.dat"
    status=0
    "$slots" "${harness[@]}" --script "$played" --record "$data/$(basename "$played" .bot).jsonl.gz" "$@" || status=$?
    if ((status != 0)); then
        echo "slots ended with $status on $played" >&2
        exit 1
    fi
done
