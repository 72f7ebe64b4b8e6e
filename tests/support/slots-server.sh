# Sourced by the tests' shell scripts: starts a slots-server in the background
# and waits for its first line, "listening on ADDR:PORT".
#   start_slots_server PROGRAM FOLDER [SERVER_ARGS...]
# Its stdout and stderr go to FOLDER/out and FOLDER/err; on return `server`
# holds its process id and `listening` what follows "listening on ". When it
# says something else or ends first, its errors go to stderr and the return
# is 1. The caller stops it (`kill "$server"`).
start_slots_server() {
    local program=$1 folder=$2
    shift 2
    "$program" "$@" >"$folder/out" 2>"$folder/err" &
    server=$!
    for _ in $(seq 200); do
        grep -q . "$folder/out" 2>/dev/null && break
        kill -0 "$server" 2>/dev/null || break
        sleep 0.05
    done
    local first
    first=$(head -n 1 "$folder/out")
    if [[ "$first" != "listening on "* ]]; then
        echo "slots-server said \"$first\"; its errors:" >&2
        cat "$folder/err" >&2
        return 1
    fi
    listening=${first#listening on }
}
