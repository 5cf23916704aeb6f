#!/usr/bin/env bash
# Starts the program on a virtual X screen with a window manager and saves a picture of its
# window: scripts/screenshot.sh <program> <png> [seconds to wait]
set -euo pipefail
program=$1
out=$2
wait=${3:-3}
screen=$(mktemp --suffix=.png)
trap 'rm -f "$screen"' EXIT
xvfb-run -a -s "-screen 0 1024x768x24" sh -c "
  openbox >/dev/null 2>&1 &
  sleep 1
  '$program' &
  sleep $wait
  import -window root '$screen'
  kill %2 2>/dev/null || true
"
# Crop to the window: the program centres itself on the screen.
convert "$screen" -trim +repage "$out" 2>/dev/null || cp "$screen" "$out"
