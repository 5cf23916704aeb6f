#!/bin/bash
# Reminders under a real desktop: a private X server with openbox and trayer, a session bus of
# its own and a real notification server (dunst), watched with dbus-monitor. With reminders on
# and a person whose critical day is tomorrow, the start sends one Notify that names the person,
# the day and the cycle, as Ondulor with its desktop entry and a Show action; a second start the
# same day sends none; with no notification service the balloon shows. `--tray` starts with no
# window shown and the icon in the tray; the server's Show shows the window, a Show signal from
# anyone else does nothing, and Restore shows it too.
# Usage: reminders.sh PROGRAM
set -u
PROGRAM=$(readlink -f "${1:?usage: reminders.sh PROGRAM}")
HERE=$(cd "$(dirname "$0")" && pwd)
SESSION_NAME=reminders
BUS_CONFIG=$HERE/bus-without-services.conf
. "$HERE/../support/desktop-session.sh"

start_tray_area
dbus-monitor "type='method_call',interface='org.freedesktop.Notifications',member='Notify'" \
  >"$RUN/notify.txt" 2>"$RUN/monitor.log" &
PIDS+=($!)

mkdir "$RUN/program"
cp "$PROGRAM" "$RUN/program/"
cd "$RUN/program" || fail "no program folder"
tomorrow=$(date -d tomorrow +%F)
# A birth date with no critical day today or tomorrow, and one critical tomorrow alone, found
# by the program's own rule.
days_of() { ./ondulor --critical-days --days 2 --birth "$1" | cut -f1 | tr '\n' ' '; }
birth_with() {  # birth_with WANTED_DAYS START
  local day
  for ((day = 0; day < 60; day++)); do
    local birth
    birth=$(date -d "$2 + $day days" +%F)
    [ "$(days_of "$birth")" = "$1" ] && { echo "$birth"; return 0; }
  done
  return 1
}
me=$(birth_with "" 1980-01-01) || fail "no birth date without critical days"
anna=$(birth_with "$tomorrow " 1975-01-01) || fail "no birth date critical tomorrow alone"
day_number() { echo $((($(date -u -d "$1" +%s) / 86400) + 25569)); }
printf '[Options]\r\nLast BirthDate=%s\r\n[People]\r\nPerson1=%s,Anna Lindqvist\r\n[Reminders]\r\nEnabled=1\r\n' \
  "$(day_number "$me")" "$(day_number "$anna")" >ondulor.ini

window_of() {
  xdotool search --all --onlyvisible --pid "$1" --name '^Ondulor' 2>/dev/null | head -1
}
start() {  # start [ARGUMENTS]: the program, its id in APP
  QT_QPA_PLATFORM=xcb ./ondulor "$@" >>"$RUN/program.log" 2>&1 &
  APP=$!
  PIDS+=($APP)
}
# Ended as a logout ends it, which closes the window as its close button does; a notification
# the server shows may hold the keyboard, so no key is pressed for it.
stop() {
  kill -TERM "$APP"
  timeout 60 tail --pid="$APP" -f /dev/null || fail "the program did not end"
}
# The program's icon in the notification area, in icon, once it is shown.
find_icon() {
  icon=""
  for ((k = 0; k < 100; k++)); do
    [ -z "$icon" ] || break
    for w in $(xdotool search --pid "$APP" 2>/dev/null); do
      [ "$(xwininfo -id "$w" | awk '/Map State/ {print $3}')" = IsViewable ] || continue
      case $(xwininfo -id "$w" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}') in
        1?x1? | 2?x2?) icon=$w ;;
      esac
    done
    sleep 0.1
  done
}
notifies() { grep -c 'member=Notify' "$RUN/notify.txt"; }

dunst >"$RUN/dunst.log" 2>&1 &
DUNST=$!
PIDS+=($DUNST)
waitfor 10 sh -c "dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
  org.freedesktop.DBus.GetNameOwner string:org.freedesktop.Notifications" ||
  fail "the notification server did not start"

start
waitfor 30 window_of "$APP" || fail "the program showed no window"
waitfor 10 sh -c "[ \$(grep -c 'member=Notify' '$RUN/notify.txt') -ge 1 ]"
sleep 1
check "Notify at the first start" 1 "$(notifies)"
grep -q 'string "Anna Lindqvist: tomorrow, [A-Za-z ]* critical' "$RUN/notify.txt"
check "the notification names the person, the day and the cycle" 0 $?
grep -A1 'member=Notify' "$RUN/notify.txt" | grep -q 'string "Ondulor"'
check "sent as Ondulor" 0 $?
grep -A2 'string "desktop-entry"' "$RUN/notify.txt" | grep -q 'variant *string "org\.'
check "with the desktop entry" 0 $?
grep -A3 'array \[' "$RUN/notify.txt" | grep -q 'string "show"'
check "with a Show action" 0 $?
stop
grep -q "^LastDay=$(day_number "$tomorrow")" ondulor.ini
check "the last day reminded kept" 0 $?

start
waitfor 30 window_of "$APP" || fail "the program showed no window at the second start"
sleep 2
check "Notify at a second start the same day" 1 "$(notifies)"
stop

# No notification service: the balloon, a window of the program's own beside the main window.
kill "$DUNST"
waitfor 10 sh -c "! dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
  org.freedesktop.DBus.GetNameOwner string:org.freedesktop.Notifications"
sed -i '/^LastDay=/d' ondulor.ini
start
waitfor 30 window_of "$APP" || fail "the program showed no window without notifications"
balloon() {
  local w
  for w in $(xdotool search --all --onlyvisible --pid "$APP" 2>/dev/null); do
    xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q TOOLTIP && return 0
  done
  return 1
}
waitfor 10 balloon
check "the balloon without a notification service" 0 $?
check "no Notify without a notification service" 1 "$(notifies)"
stop

# --tray: nothing on the screen but the icon and the reminder. A signal that says the reminder's
# Show was chosen, sent by anyone but the notification server, is not answered; the server's
# is, and shows the window; a double click on the icon is Restore.
dunst >"$RUN/dunst.log" 2>&1 &
PIDS+=($!)
waitfor 10 sh -c "dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
  org.freedesktop.DBus.GetNameOwner string:org.freedesktop.Notifications" ||
  fail "the notification server did not start again"
sed -i '/^LastDay=/d' ondulor.ini
start --tray
find_icon
[ -n "$icon" ] || fail "--tray: no icon in the notification area"
waitfor 10 sh -c "[ \$(grep -c 'member=Notify' '$RUN/notify.txt') -ge 2 ]"
check "--tray: no window shown" "" "$(window_of "$APP")"
for n in 1 2 3; do
  dbus-send --session --type=signal /org/freedesktop/Notifications \
    org.freedesktop.Notifications.ActionInvoked "uint32:$n" string:show
done
sleep 1
check "--tray: a Show sent by another than the server is not answered" "" "$(window_of "$APP")"
dunstctl action 0 >>"$RUN/dunst.log" 2>&1
waitfor 5 window_of "$APP"
check "--tray: the server's Show shows the window" 0 $?
stop
start --tray
find_icon
[ -n "$icon" ] || fail "--tray: no icon in the notification area at the second start"
xdotool mousemove --window "$icon" 5 5 click --repeat 2 --delay 60 1
waitfor 10 window_of "$APP"
check "--tray: Restore shows the window" 0 $?
stop

[ "$failures" = 0 ] || fail "$failures checks failed"
