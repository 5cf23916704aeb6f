# Sourced by the tests that need a real desktop: a private X server, session bus and window
# manager (openbox), all ended on the way out with whatever else the test adds to PIDS.
# Set SESSION_NAME first: it names the scratch folder and the test in its messages; BUS_CONFIG,
# when set, is the bus's configuration file instead of the session's. Gives RUN (the scratch
# folder, which is also HOME and holds every log), DISPLAY, DBUS_SESSION_BUS_ADDRESS, and the
# functions fail, waitfor, check (which counts failures) and start_tray_area.
RUN=$(mktemp -d "/tmp/ondulor-$SESSION_NAME.XXXXXX")
chmod 700 "$RUN"
PIDS=()

# Ends what we started, newest first, each with the children it made (the accessibility bus
# launcher starts a bus of its own), by process id only.
cleanup() {
  local i pid
  for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do
    pid=${PIDS[i]}
    kill -0 "$pid" 2>/dev/null || continue
    pkill -TERM -P "$pid" 2>/dev/null
    kill -TERM "$pid" 2>/dev/null
  done
  for ((i = 0; i < 30; i++)); do
    local alive=0
    for pid in "${PIDS[@]}"; do kill -0 "$pid" 2>/dev/null && alive=1; done
    [ $alive = 0 ] && break
    sleep 0.1
  done
  for pid in "${PIDS[@]}"; do
    pkill -KILL -P "$pid" 2>/dev/null
    kill -KILL "$pid" 2>/dev/null
  done
  wait 2>/dev/null
  rm -rf "$RUN"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail() {
  echo "$SESSION_NAME: $*" >&2
  for log in "$RUN"/*.log; do [ -s "$log" ] && { echo "--- $log" >&2; tail -20 "$log" >&2; }; done
  exit 1
}

failures=0
# check WHAT EXPECTED ACTUAL: one line that says whether they agree.
check() {
  if [ "$2" = "$3" ]; then
    echo "ok   $1: $3"
  else
    echo "FAIL $1: $3, not $2"
    failures=$((failures + 1))
  fi
}

# waitfor SECONDS COMMAND...: until the command succeeds, in tenths of a second.
waitfor() {
  local tenths=$(($1 * 10)) k
  shift
  for ((k = 0; k < tenths; k++)); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}

unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS SESSION_MANAGER QT_QPA_PLATFORM
unset QT_SCALE_FACTOR
export XDG_RUNTIME_DIR=$RUN XDG_CONFIG_HOME=$RUN/config HOME=$RUN

# The server picks a free display itself and names it once it accepts connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$RUN/display" >"$RUN/xvfb.log" 2>&1 &
PIDS+=($!)
waitfor 15 test -s "$RUN/display" || fail "Xvfb did not start"
export DISPLAY=:$(head -1 "$RUN/display")

bus_config=(--session)
[ -z "${BUS_CONFIG:-}" ] || bus_config=(--config-file="$BUS_CONFIG")
dbus-daemon "${bus_config[@]}" --nofork --print-address=3 3>"$RUN/bus" >"$RUN/dbus.log" 2>&1 &
PIDS+=($!)
waitfor 10 test -s "$RUN/bus" || fail "no session bus"
DBUS_SESSION_BUS_ADDRESS=$(head -1 "$RUN/bus")
export DBUS_SESSION_BUS_ADDRESS

# A window mapped while the window manager starts may never show: wait until it runs.
openbox >"$RUN/openbox.log" 2>&1 &
PIDS+=($!)
waitfor 15 sh -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" ||
  fail "no window manager"

# trayer as the notification area. No StatusNotifierItem host runs on the session's bus: the
# program's icon goes to trayer's area.
start_tray_area() {
  trayer --edge top --align left --widthtype pixel --width 120 --heighttype pixel --height 24 \
    >"$RUN/trayer.log" 2>&1 &
  PIDS+=($!)
  waitfor 15 xdotool search --class trayer || fail "no notification area"
}
