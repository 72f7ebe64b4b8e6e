#!/usr/bin/env bash
# The client's resident memory in a real window: under Xvfb, a tour of every
# screen (start, lobby, shop, options, profile and its tabs, each of the five
# machines, twice over) and then SPINS spins on AFRICA, with the resident size
# and its peak read at each step. The goal: at most 200 MB throughout, and no
# growth from the first quarter of the spins to the last.
#   bench/window_memory.sh [BUILD_DIR] [SPINS]     (default build/release, 1000)
set -euo pipefail
build="${1:-build/release}"
spins="${2:-1000}"
slots="$build/game/slots"
[ -x "$slots" ] || { echo "window_memory: no $slots: build it first" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "window_memory: no Xvfb: run scripts/setup" >&2; exit 2; }

work="$(mktemp -d /tmp/slots-window-memory.XXXXXX)"
xvfb=""
game=""
cleanup() {
  [ -z "$game" ] || kill "$game" 2>/dev/null || true
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number.
Xvfb -displayfd 3 -screen 0 1280x2048x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "window_memory: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"

# The tour, then the spins; "log checkpoint NAME" marks where memory is read.
script="$work/tour.bot"
{
  cat <<'BOT'
wait-object Accept 10
click Accept
wait-object ReturnToLobby 60
wait-idle
admin set-balance latest 1000000000
admin set-level latest 12
click ReturnToLobby
wait-scene Lobby 30
wait-idle
wait-object HideOffer 10
click HideOffer
wait 0.2
click CloseSocialReward
wait 0.5
log checkpoint lobby
BOT
  for round in 1 2; do
    cat <<'BOT'
click OpenShop
wait-object CloseShop 10
click-if OpenPanelCoins
wait 0.3
click-if OpenPanelOffers
wait 0.3
click CloseShop
wait 0.5
click OpenOptions
wait 0.5
click CloseOptions
wait 0.5
click OpenProfile
wait-object CloseProfile 10
wait-idle
click TabGifts
wait 0.3
click TabFriends
wait 0.3
click CloseProfile
wait 0.5
BOT
    for machine in AFRICA VIKINGS SISTERS CARNIVAL HEAVENHELL; do
      cat <<BOT
drag SlotStrip 3000 0 1
wait 1.5
BOT
      case "$machine" in
        VIKINGS) echo "drag SlotStrip -650 0 1"; echo "wait 1" ;;
        SISTERS) for _ in 1 2; do echo "drag SlotStrip -650 0 1"; echo "wait 1"; done ;;
        CARNIVAL) for _ in 1 2 3; do echo "drag SlotStrip -650 0 1"; echo "wait 1"; done ;;
        HEAVENHELL) for _ in 1 2 3 4; do echo "drag SlotStrip -650 0 1"; echo "wait 1"; done ;;
      esac
      cat <<BOT
click Open$machine
wait-scene $machine 60
wait-idle 60
wait 1
log checkpoint tour$round-$machine
click ReturnToLobby
wait-scene Lobby 60
wait-idle
wait 0.5
BOT
    done
    echo "log checkpoint tour$round"
  done
  cat <<'BOT'
drag SlotStrip 3000 0 1
wait 1.5
click OpenAFRICA
wait-scene AFRICA 60
wait-idle 60
BOT
  for ((spin = 1; spin <= spins; ++spin)); do
    # A feature may hold the button a moment (free spins, respins, a bonus game).
    echo "click-if Spin"
    # Game time passes fast under --fast, while the win popups close after real time.
    echo "wait-idle 36000"
    for card in 0 1 2 3 4 5 6 7 8 9 10 11; do echo "click-if BonusCard$card"; done
    echo "click-if Later"
    echo "click-if HideOffer"
    if ((spin % (spins / 4 > 0 ? spins / 4 : 1) == 0)); then echo "log checkpoint spins-$spin"; fi
  done
  echo "wait 1"
  echo "log checkpoint end"
} >"$script"

resident() { awk '/^VmRSS:/ { printf "%.0f", $2 / 1024 }' "/proc/$1/status" 2>/dev/null; }
peak() { awk '/^VmHWM:/ { printf "%.0f", $2 / 1024 }' "/proc/$1/status" 2>/dev/null; }

started=$SECONDS
mkfifo "$work/out"
"$slots" --window 540x960 --fast --seed 7 --data-dir "$work/data" --script "$script" >"$work/out" 2>"$work/game.log" &
game=$!
printf '%-22s %10s %10s %8s\n' checkpoint "RSS MB" "peak MB" "s"
while IFS= read -r line; do
  case "$line" in
    "checkpoint "*)
      printf '%-22s %10s %10s %8s\n' "${line#checkpoint }" "$(resident "$game")" "$(peak "$game")" $((SECONDS - started))
      ;;
  esac
done <"$work/out"
status=0
wait "$game" || status=$?
game=""
if ((status != 0)); then
  echo "window_memory: the tour ended with $status" >&2
  tail -n 20 "$work/game.log" >&2
fi
exit "$status"
