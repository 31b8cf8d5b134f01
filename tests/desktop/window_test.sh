#!/usr/bin/env bash
# Plays the real window under a virtual display: from the title, through a new game and the intro, into the first
# battle, then closes the window and expects a clean exit.
set -euo pipefail
game=$1 close_window=$2
saves=$(mktemp -d)
log=$saves/game.log
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$saves"' EXIT

"$game" --save-dir "$saves" --verbose >"$log" 2>&1 &
pid=$!

window=
for _ in $(seq 100); do
    window=$(xdotool search --name '^Zelkorin 2$' 2>/dev/null | head -n1) && [ -n "$window" ] && break
    kill -0 "$pid" || { cat "$log"; echo "the game ended before its window opened"; exit 1; }
    sleep 0.1
done
[ -n "$window" ] || { cat "$log"; echo "no window"; exit 1; }

# Design units are half the window's pixels.
tap() {
    xdotool mousemove --window "$window" $(($1 * 2)) $(($2 * 2)) mousedown 1
    sleep 0.1
    xdotool mouseup 1
    sleep "$3"
}
sleep 4          # the logo, then the title fades in
tap 240 200 1.5  # the door opens
tap 235 140 1    # new game
tap 240 170 0.5  # easy
tap 240 170 0.8  # easy again to start
tap 182 236 3    # yes
# The intro runs by itself; taps hurry it on.
for _ in $(seq 12); do tap 460 300 0.5; done
for _ in $(seq 40); do
    grep -qx 'screen 1' "$log" && break
    tap 460 300 0.5
done
sleep 3
kill -0 "$pid" || { cat "$log"; echo "the game died"; exit 1; }
grep -qx 'screen 1' "$log" || { cat "$log"; echo "the battle never started"; exit 1; }

"$close_window" "$window"
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
    cat "$log"
    echo "the window did not close"
    exit 1
fi
wait "$pid" && status=0 || status=$?
[ "$status" = 0 ] || { cat "$log"; echo "exit status $status"; exit 1; }
echo "window test: title, new game, intro and battle, closed cleanly"
