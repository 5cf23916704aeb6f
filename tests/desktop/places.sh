#!/bin/bash
# Where Ondulor's windows stand under a real window manager (openbox on a private X server, with
# trayer as the notification area): what the offscreen platform cannot tell, as it has no frames.
# The main window centred; the About box's frame, not its client area, at 348,286 wherever the
# main window is, at every opening; the Seek dialog centred; the People window beside the main
# window; Restore from the notification icon to the bottom-right corner.
# Usage: places.sh PROGRAM
set -u
PROGRAM=$(readlink -f "${1:?usage: places.sh PROGRAM}")
HERE=$(cd "$(dirname "$0")" && pwd)
SCREEN_W=1280 SCREEN_H=1024  # the session's screen
SESSION_NAME=places
. "$HERE/../support/desktop-session.sh"

start_tray_area

mkdir "$RUN/program"
cp "$PROGRAM" "$RUN/program/"
printf '[Options]\r\nLast BirthDate=30000\r\nLang=0\r\n' >"$RUN/program/ondulor.ini"
export ONDULOR_SETTINGS=$RUN/program/ondulor.ini
cd "$RUN/program" || fail "no program folder"
QT_QPA_PLATFORM=xcb "./$(basename "$PROGRAM")" >"$RUN/program.log" 2>&1 &
APP=$!
PIDS+=($APP)

# The window of the process whose title is the pattern, shown.
window_named() {
  local found
  found=$(xdotool search --all --onlyvisible --pid "$APP" --name "$1" 2>/dev/null | head -1)
  [ -n "$found" ] && echo "$found"
}
# "x,y wxh" of the window's outermost frame: the child of the root that holds it.
frame_of() {
  local w=$1 parent
  while parent=$(xwininfo -tree -id "$w" | grep '^ *Parent window id:') &&
    [[ $parent != *"(the root window)"* ]]; do
    w=$(sed 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/' <<<"$parent")
  done
  client_of "$w"
}
client_of() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print x "," y " " w "x" h}'
}
# Waits until the window's frame stands still, the window manager done with it.
settled_frame_of() {
  local last="" now k
  for ((k = 0; k < 30; k++)); do
    now=$(frame_of "$1")
    [ "$now" = "$last" ] && break
    last=$now
    sleep 0.2
  done
  echo "$now"
}
keys() {
  local key
  for key in "$@"; do
    xdotool key --clearmodifiers "$key"
    sleep 0.3
  done
}
# The windows of the program on the screen, menus included.
shown_windows() {
  xdotool search --all --onlyvisible --pid "$APP" 2>/dev/null | sort | tr '\n' ' '
}
# Presses a key that opens or changes a menu, and waits until the menu shown changed, so that
# the next key reaches the menu and not the window under it, however loaded the machine is.
menu_key() {
  local before
  before=$(shown_windows)
  xdotool key --clearmodifiers "$1"
  waitfor 10 shown_windows_differ_from "$before" || fail "$1 opened no menu"
}
shown_windows_differ_from() {
  [ "$(shown_windows)" != "$1" ]
}

waitfor 30 window_named '^Ondulor' || fail "the program showed no window"
MAIN=$(window_named '^Ondulor')
xdotool windowactivate --sync "$MAIN"
check "main window, centred" "$(((SCREEN_W - 373) / 2)),$(((SCREEN_H - 249) / 2)) 373x249" \
  "$(settled_frame_of "$MAIN")"

# About: ? is the menu left of File; its last item is About.
open_about() {
  xdotool windowactivate --sync "$MAIN"
  menu_key alt+f
  menu_key Left
  keys Up Return
  waitfor 10 window_named '^About this program$' || fail "no About box"
  ABOUT=$(window_named '^About this program$')
}
open_about
check "About's frame, at its first opening" "348,286" "$(settled_frame_of "$ABOUT" | cut -d' ' -f1)"
check "About's client area" "247x240" "$(client_of "$ABOUT" | cut -d' ' -f2)"
keys alt+o
waitfor 10 sh -c "! xdotool search --all --onlyvisible --pid $APP --name '^About this program$'" ||
  fail "Alt+O did not close the About box"
xdotool windowmove --sync "$MAIN" 40 500
open_about
check "About's frame, opened again with the main window moved" "348,286" \
  "$(settled_frame_of "$ABOUT" | cut -d' ' -f1)"
keys alt+o

# Seek: File > Seek.
xdotool windowactivate --sync "$MAIN"
menu_key alt+f
keys s
waitfor 10 window_named '^Seek a day$' || fail "no Seek dialog"
SEEK=$(window_named '^Seek a day$')
check "Seek dialog, centred" "$(((SCREEN_W - 264) / 2)),$(((SCREEN_H - 189) / 2)) 264x189" \
  "$(settled_frame_of "$SEEK")"
keys alt+f
waitfor 10 sh -c "! xdotool search --all --onlyvisible --pid $APP --name '^Seek a day$'" ||
  fail "Alt+F did not close the Seek dialog"

# People: File > People..., at its first opening beside the main window, 8 pixels to its right.
xdotool windowactivate --sync "$MAIN"
main_frame=$(settled_frame_of "$MAIN")
menu_key alt+f
keys e
waitfor 10 window_named '^People$' || fail "no People window"
PEOPLE=$(window_named '^People$')
main_x=${main_frame%%,*} main_rest=${main_frame#*,}
main_y=${main_rest%% *} main_w=${main_rest#* }
main_w=${main_w%x*}
check "People window, beside the main window" "$((main_x + main_w + 8)),$main_y" \
  "$(settled_frame_of "$PEOPLE" | cut -d' ' -f1)"
keys Escape

# Restore: a double click on the icon in the notification area.
icon=""
for w in $(xdotool search --pid "$APP" 2>/dev/null); do
  size=$(client_of "$w" | cut -d' ' -f2)
  [ "$(xwininfo -id "$w" | awk '/Map State/ {print $3}')" = IsViewable ] || continue
  case $size in 1?x1? | 2?x2?) icon=$w ;; esac
done
[ -n "$icon" ] || fail "no icon in the notification area"
xdotool mousemove --window "$icon" 5 5 click --repeat 2 --delay 60 1
sleep 1
check "Restore, to the bottom-right corner" \
  "$((SCREEN_W - 373 - 5)),$((SCREEN_H - 249 - 32)) 373x249" "$(settled_frame_of "$MAIN")"

. "$HERE/../../scripts/close-window.sh"
close_with_alt_f4 "$MAIN" "$APP" "$RUN/program.log" || fail "the program did not end"
[ "$failures" = 0 ] || fail "$failures places wrong"
