# Sourced by the tests that start the program under a private desktop: an X server of its own
# (Xvfb) with openbox and trayer as the notification area, and a session bus of its own.
# Needs RUN, a fresh folder for the run's files and logs; SCREEN_W and SCREEN_H may size the
# screen. Gives check, fail and waitfor, and ends every process started in PIDS at exit.
chmod 700 "$RUN"
PIDS=()
failures=0
: "${SCREEN_W:=1280}" "${SCREEN_H:=1024}"

cleanup() {
  local pid
  for pid in "${PIDS[@]}"; do kill -TERM "$pid" 2>/dev/null; done
  sleep 0.2
  for pid in "${PIDS[@]}"; do kill -KILL "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$RUN"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

failures=0
fail() {
  echo "$(basename "$0" .sh): $*" >&2
  for log in "$RUN"/*.log; do [ -s "$log" ] && { echo "--- $log" >&2; tail -20 "$log" >&2; }; done
  exit 1
}
check() {  # check WHAT EXPECTED ACTUAL
  if [ "$2" = "$3" ]; then
    echo "ok   $1: $3"
  else
    echo "FAIL $1: $3, not $2"
    failures=$((failures + 1))
  fi
}
waitfor() {
  local tenths=$(($1 * 10)) k
  shift
  for ((k = 0; k < tenths; k++)); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}

# Starts the X server, the bus, the window manager and the notification area, in that order.
start_desktop() {
  unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER QT_QPA_PLATFORM QT_SCALE_FACTOR
  export XDG_RUNTIME_DIR=$RUN XDG_CONFIG_HOME=$RUN/config HOME=$RUN

  Xvfb -displayfd 3 -screen 0 ${SCREEN_W}x${SCREEN_H}x24 -nolisten tcp 3>"$RUN/display" \
    >"$RUN/xvfb.log" 2>&1 &
  PIDS+=($!)
  waitfor 15 test -s "$RUN/display" || fail "Xvfb did not start"
  export DISPLAY=:$(head -1 "$RUN/display")
  # A bus of its own, on which no StatusNotifierItem host runs: the icon goes to trayer's area.
  # BUS_CONFIG, when set, is the bus's configuration file instead of the session's.
  local bus=(--session)
  [ -z "${BUS_CONFIG:-}" ] || bus=(--config-file="$BUS_CONFIG")
  dbus-daemon "${bus[@]}" --nofork --print-address=3 3>"$RUN/bus" >"$RUN/dbus.log" 2>&1 &
  PIDS+=($!)
  waitfor 10 test -s "$RUN/bus" || fail "no session bus"
  DBUS_SESSION_BUS_ADDRESS=$(head -1 "$RUN/bus")
  export DBUS_SESSION_BUS_ADDRESS
  openbox >"$RUN/openbox.log" 2>&1 &
  PIDS+=($!)
  waitfor 15 sh -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" ||
    fail "no window manager"
  trayer --edge top --align left --widthtype pixel --width 120 --heighttype pixel --height 24 \
    >"$RUN/trayer.log" 2>&1 &
  PIDS+=($!)
  waitfor 15 sh -c "xprop -root | grep -q '_NET_SYSTEM_TRAY_S0'" ||
    waitfor 5 sh -c "xdotool search --class trayer" || fail "no notification area"
}
