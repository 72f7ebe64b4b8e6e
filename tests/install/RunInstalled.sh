#!/usr/bin/env bash
# Installs the build into a fresh prefix and runs the installed programs from
# a folder outside the source tree: the game headless for a second, the
# server until it says where it listens, slots-rtp on the installed models.
#   RunInstalled.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/../support/slots-server.sh"
build=$1
source=$2
work=$(mktemp -d)
server=""
cleanup() {
    [[ -n "$server" ]] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
# Everything the programs ship with is in share/slots.
for folder in assets config; do
    diff -r "$source/$folder" "$prefix/share/slots/$folder"
done

cd "$work"
"$prefix/bin/slots" --headless --exit-after 1 --data-dir "$work/data"

# The server with its defaults: the shipped settings and models, the
# database in the user's data folder.
XDG_DATA_HOME=$work/xdg start_slots_server "$prefix/bin/slots-server" "$work" --port 0
[[ "$listening" == "127.0.0.1:"* ]] || { echo "slots-server listens on $listening, not on loopback" >&2; exit 1; }
test -f "$work/xdg/slots-server/slots-server.db" || { echo "no database in the user's data folder" >&2; exit 1; }
"$prefix/bin/slots-server" --help | grep -q '^usage: slots-server'
# slots-rtp finds the installed models, and its help is an answer, not an error.
"$prefix/bin/slots-rtp" --spins 1000 --threads 1 --seed 1 | grep -q '^RTP'
"$prefix/bin/slots-rtp" --help | grep -q -- '--enumerate'
