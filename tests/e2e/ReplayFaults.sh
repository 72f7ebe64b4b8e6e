#!/usr/bin/env bash
# A replay notices what does not fit its record, and says where: one record
# (a kept session) replayed as it is, with its server's balances changed, with
# a request's address changed, with the store's answer changed, cut short as
# by a crash, and judged by check
# scripts that pass, fail, outlast the record or try to act.
#   ReplayFaults.sh SLOTS RECORD WORK_FOLDER
set -euo pipefail
slots=$1
record=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
failures=0

# expect NAME CODE PATTERN RECORD [ARGS...]: the replay ends with CODE and its
# output has a line matching PATTERN (an extended regular expression; empty: none asked).
expect() {
    local name=$1 code=$2 pattern=$3 played=$4
    shift 4
    local status=0
    "$slots" --replay "$played" --headless "$@" >"$work/$name.log" 2>&1 || status=$?
    if ((status != code)); then
        echo "$name: ended with $status, not $code" >&2
        grep -v '^\[' "$work/$name.log" >&2 || true
        failures=$((failures + 1))
    elif [[ -n $pattern ]] && ! grep -Eq "$pattern" "$work/$name.log"; then
        echo "$name: no line matches /$pattern/:" >&2
        grep -v '^\[' "$work/$name.log" >&2 || true
        failures=$((failures + 1))
    fi
}

# Each answer's balance gains a leading 1: the player record differs from the first answer on.
zcat "$record" | sed 's/\\"balance\\":/\\"balance\\":1/g' | gzip >"$work/balances.jsonl.gz"
# The first request for the player record goes, in the record, to another address.
zcat "$record" | sed '0,/"k":"req".*\/player"/s/\/player"/\/players"/' | gzip >"$work/request.jsonl.gz"
# The store answered, in the record, with another product.
zcat "$record" | sed 's/"a":"ProcessPurchase \([a-z0-9_]*\)"/"a":"ProcessPurchase \1_elsewhere"/' | gzip >"$work/store.jsonl.gz"
# A crash: the file ends in the middle of the stream.
head -c $(($(stat -c %s "$record") / 2)) "$record" >"$work/cut.jsonl.gz"
printf 'wait-idle 60\nexpect-text Balance ^[0-9 ]+$\n' >"$work/passes.bot"
printf 'wait-idle 60\nexpect-text Balance ^no such balance$\n' >"$work/fails.bot"
printf 'wait-scene NoSuchScene 100000\n' >"$work/outlasts.bot"
printf 'wait-idle 60\nclick Spin\n' >"$work/acts.bot"

expect as-recorded 0 '' "$record"
expect balances 1 '^replay: frame [0-9]+: the player differs \(recorded [0-9a-f]{16}, replayed [0-9a-f]{16}\)$' \
    "$work/balances.jsonl.gz"
expect request 1 '^replay: frame [0-9]+: the requests differ \(recorded GET .*/players, replayed GET .*/player\)$' \
    "$work/request.jsonl.gz"
expect store 1 '^replay: frame [0-9]+: the platform differs \(recorded store: ProcessPurchase [a-z0-9_]+_elsewhere, replayed store: ProcessPurchase [a-z0-9_]+\)$' \
    "$work/store.jsonl.gz"
expect cut 0 '' "$work/cut.jsonl.gz"
expect check-passes 0 '' "$work/balances.jsonl.gz" --script "$work/passes.bot"
expect check-fails 1 'fails\.bot:2: Balance shows' "$record" --script "$work/fails.bot"
expect check-outlasts 1 'outlasts\.bot: the record ends at frame [0-9]+ before the script does' "$record" \
    --script "$work/outlasts.bot"
expect check-acts 2 'acts\.bot:2: a replay takes its input from the record' "$record" --script "$work/acts.bot"
expect not-a-record 2 '^slots: cannot replay' "$work/passes.bot"

((failures == 0)) || exit 1
echo "every fault was told"
