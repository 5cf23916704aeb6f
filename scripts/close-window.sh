# Sourced by the scripts that start the program on a virtual screen.
# close_with_alt_f4 <window> <process> [output file]: presses Alt+F4 on the window, as a user
# would, and waits for the process to end. A process still running after a minute is shown:
# the windows then on the screen, the last lines of its output and where each of its threads
# waits. When its own window is still the active one, the window manager let the key pass, and
# it is pressed once more; a window the program opened on closing, or a program stuck, fails.
close_with_alt_f4() {
  local window=$1 process=$2 output=${3:-}
  xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
  timeout 60 tail --pid="$process" -f /dev/null && return 0
  echo "close: still running a minute after Alt+F4; the windows shown:" >&2
  xdotool search --onlyvisible --name . getwindowname %@ >&2 || true
  [ -z "$output" ] || tail -n 20 "$output" >&2
  if command -v gdb >/dev/null; then
    gdb -p "$process" -batch -ex "thread apply all bt 12" 2>/dev/null | grep "^#\|^Thread" >&2 ||
      true
  fi
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ] || return 1
  echo "close: Alt+F4 again" >&2
  xdotool key --clearmodifiers alt+F4
  timeout 30 tail --pid="$process" -f /dev/null
}
