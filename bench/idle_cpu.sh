#!/usr/bin/env bash
# An idle program sleeps: starts Ondulor on a virtual X screen with a window manager, lets it
# settle, then adds up the CPU time of all its threads over a span with nothing changing on the
# screen, and how often they woke. Target: at most 5 ms in 10 s; exits 1 when it is missed.
# With "reminders", a copy of the program runs from a folder of its own whose settings turn the
# reminders of critical days on for the Birth Date and three people: its one alarm must not wake it.
#   bench/idle_cpu.sh <program> [seconds] [reminders]
set -euo pipefail
if [ -z "${IDLE_CPU_ON_SCREEN:-}" ]; then
  IDLE_CPU_ON_SCREEN=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
program=$1
seconds=${2:-10}
target_ms=5
folder=""
trap 'kill "$pid" "$wm" 2>/dev/null || true; [ -z "$folder" ] || rm -rf "$folder"' EXIT
if [ "${3:-}" = reminders ]; then
  folder=$(mktemp -d)
  cp "$program" "$folder/"
  program=$folder/$(basename "$program")
  printf '[Options]\r\nLast BirthDate=30000\r\n[People]\r\nPerson1=27378,Anna\r\nPerson2=31000,Bo\r\nPerson3=33000,Cy\r\n[Reminders]\r\nEnabled=1\r\nDaysAhead=7\r\n' \
    >"$folder/ondulor.ini"
fi
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
"$program" >/dev/null 2>&1 &
pid=$!
sleep 4

# Nanoseconds on the CPU and time slices, summed over the program's threads.
usage() {
  local ns=0 slices=0 run wait count
  for task in /proc/"$pid"/task/*; do
    read -r run wait count <"$task/schedstat"
    ns=$((ns + run))
    slices=$((slices + count))
  done
  echo "$ns $slices"
}
read -r ns0 slices0 < <(usage)
sleep "$seconds"
read -r ns1 slices1 < <(usage)
used_us=$(((ns1 - ns0) / 1000))
echo "idle for ${seconds} s${3:+ with $3}: $((used_us / 1000)).$(printf '%03d' $((used_us % 1000))) ms of CPU," \
  "$((slices1 - slices0)) wake-ups (target <= ${target_ms} ms in 10 s)"
[ $((used_us * 10)) -le $((target_ms * 1000 * seconds)) ]
