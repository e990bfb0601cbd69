#!/usr/bin/env bash
# tools/run-with-worldtime as tools/play uses it: with nothing on a local
# endpoint it starts the world-time server, the game's clock loads within 5 s
# and the server is gone when the game exits; with a service already there it
# starts none.
#   run_with_worldtime_test.sh SCRIPT SERVER GAME ENDPOINT
# ENDPOINT is the one the game was built with, as tools/play reads it; the
# test is skipped (exit 77) while something else holds its port.
set -u
script=$1 server=$2 game=$3 endpoint=$4
tmp=$(mktemp -d)
ours=""
cleanup() {
  [[ -n $ours ]] && kill "$ours" 2>/dev/null && wait "$ours" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
listening() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

[[ $endpoint =~ ^http://127\.0\.0\.1:([0-9]+)$ ]] || fail "the build's endpoint $endpoint is not local"
port=${BASH_REMATCH[1]}
listening "$port" && { echo "something already answers on $endpoint; skipped"; exit 77; }

# Nothing answers: the server is started for the game's run.
mkdir -p "$tmp/data"
# Headless frames run as fast as they can, so the script checks the clock
# every few frames and the shell keeps the time.
{
  echo "wait 1.5"
  for _ in $(seq 400); do echo "frames 20"; echo "worldtime"; done
} >"$tmp/clock.txt"
began=$(date +%s%N)
"$script" "$endpoint" "$server" -- "$game" --headless --data-dir "$tmp/data" --exec "$tmp/clock.txt" >"$tmp/out.txt" 2>&1 ||
  fail "the game failed: $(tail -5 "$tmp/out.txt")"
grep -q '"loaded":true' "$tmp/out.txt" || fail "the clock never loaded: $(grep worldTime "$tmp/out.txt" | tail -1)"
# The run, start-up and all, took no more than it had to wait for the clock.
took=$((($(date +%s%N) - began) / 1000000))
[[ $took -le 5000 ]] || fail "the clock loaded only within a run of $took ms"
listening "$port" && fail "the server still answers after the game exited"

# A service is already there: none is started.
"$server" --port "$port" >/dev/null &
ours=$!
for _ in $(seq 50); do listening "$port" && break; sleep 0.1; done
listening "$port" || fail "the test's own server did not start"
printf '#!/bin/sh\ntouch "%s/started"\n' "$tmp" >"$tmp/fake-server"
chmod +x "$tmp/fake-server"
"$script" "$endpoint" "$tmp/fake-server" -- true || fail "the command's status was lost"
[[ -e $tmp/started ]] && fail "a second server was started beside the one answering"

# The command's exit status comes back.
"$script" "http://example.invalid" "$tmp/fake-server" -- sh -c 'exit 3'
[[ $? -eq 3 ]] || fail "the command's exit status was not passed on"
[[ -e $tmp/started ]] && fail "a server was started for a remote endpoint"
echo "ok"
