#!/usr/bin/env bash
# Real X key presses reach the truck: the game opens its window on a virtual
# screen (Xvfb) with the test track, `xdotool keydown w` holds W as a person
# would, and the windowed console (a named pipe) reads the truck's speed.
set -euo pipefail
game=$1
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (tools/install-deps installs it)"; exit 77; }
done
work=$(mktemp -d)
xvfb_pid='' game_pid='' holder_pid=''
cleanup() {
  for p in $holder_pid $game_pid $xvfb_pid; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; echo "--- answers"; cat "$work/answers" || true; echo "--- log"; tail -20 "$work/log" || true; exit 1; }

n=150; while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1280x720x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
export DISPLAY=":$n"

mkfifo "$work/fifo"
SDL_AUDIODRIVER=dummy "$game" --data-dir "$work/data" --track --exec "$work/fifo" >"$work/answers" 2>"$work/log" &
game_pid=$!
exec 3>"$work/fifo"  # held open so the game never sees the pipe end between commands

# Sends one command and waits (up to 20 s) for its answer line.
ask() {
  local before; before=$(wc -l <"$work/answers")
  echo "$1" >&3
  for _ in $(seq 200); do
    [ "$(wc -l <"$work/answers")" -gt "$before" ] && { tail -1 "$work/answers"; return; }
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended during '$1'"
    sleep 0.1
  done
  fail "no answer to '$1'"
}
speed() { ask vehicle | grep -o '"speed":[-0-9.e]*' | cut -d: -f2; }

ask scene | grep -q '"scene":100' || fail "the test track is not open"
ask "wait 1" >/dev/null
# Without a window manager the keyboard goes to the window under the pointer.
xdotool search --sync --onlyvisible --name Longhaul >/dev/null || fail "no game window"
xdotool mousemove 640 360
sleep 0.3
[ "$(awk -v s="$(speed)" 'BEGIN { print (s < 1) }')" = 1 ] || fail "the truck moves before any key"
xdotool keydown w
sleep 3
held=$(speed)
xdotool keyup w
echo "speed after holding W for 3 s: $held km/h"
[ "$(awk -v s="$held" 'BEGIN { print (s > 8) }')" = 1 ] || fail "holding W did not drive the truck ($held km/h)"
ask quit >/dev/null
for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "the game did not end after quit"
wait "$game_pid" || fail "the game's exit status is not 0"
game_pid=''
echo "PASS"
