#!/bin/bash
# Runs Ondulor as a screen reader meets it and checks what it is told (check.py): under a private
# X server, session bus and window manager (../support/desktop-session.sh) and an accessibility
# registry, all ended on the way out.
# Usage: run.sh PROGRAM [CHECK [orca]]: CHECK is check.py unless named; with "orca" the Orca
# screen reader listens too, its speech written to a text log ($ORCA_LOG) instead of a sound card.
set -u
PROGRAM=$(readlink -f "${1:?usage: run.sh PROGRAM [CHECK [orca]]}")
CHECK=${2:-check.py}
LISTEN=${3:-}
HERE=$(cd "$(dirname "$0")" && pwd)
SESSION_NAME=a11y
. "$HERE/../support/desktop-session.sh"

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$RUN/launcher.log" 2>&1 &
PIDS+=($!)
BUS="dbus-send --session --reply-timeout=2000 --print-reply --dest=org.a11y.Bus /org/a11y/bus"
waitfor 15 sh -c "dbus-send --session --reply-timeout=2000 --print-reply --dest=org.freedesktop.DBus / \
  org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus | grep -q 'boolean true'" ||
  fail "no accessibility bus"
$BUS org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
  variant:boolean:true >/dev/null
A11Y=$($BUS org.a11y.Bus.GetAddress | sed -n 's/^ *string "\(.*\)"$/\1/p')
# Only the registry is told the bus's address: a Qt program told it joins but never registers.
AT_SPI_BUS_ADDRESS=$A11Y /usr/libexec/at-spi2-registryd >"$RUN/registryd.log" 2>&1 &
PIDS+=($!)
waitfor 15 sh -c "dbus-send --bus='$A11Y' --reply-timeout=2000 --print-reply --dest=org.freedesktop.DBus / \
  org.freedesktop.DBus.NameHasOwner string:org.a11y.atspi.Registry | grep -q 'boolean true'" ||
  fail "no accessibility registry"

if [ "$LISTEN" = orca ]; then
  # Speech goes to ALSA's null device (there is no sound card) and to a log of what was said.
  mkdir -p "$RUN/speech/modules"
  printf '%s\n' 'LogLevel 3' "LogDir \"$RUN/speech\"" 'AddModule "textlog" "sd_generic" "textlog.conf"' \
    'DefaultModule textlog' 'DefaultLanguage "en"' 'AudioOutputMethod "alsa"' \
    'AudioALSADevice "null"' >"$RUN/speech/speechd.conf"
  printf '%s\n' 'GenericExecuteSynth "true"' 'GenericLanguage "en" "en" "utf-8"' \
    'GenericLanguage "fr" "fr" "utf-8"' 'AddVoice "en" "MALE1" "en"' 'AddVoice "fr" "MALE1" "fr"' \
    'DefaultVoice "en"' >"$RUN/speech/modules/textlog.conf"
  export SPEECHD_ADDRESS=unix_socket:$RUN/speechd.sock
  speech-dispatcher -s -t 0 -C "$RUN/speech" -c unix_socket -S "$RUN/speechd.sock" -l 3 \
    -L "$RUN/speech" >"$RUN/speechd.log" 2>&1 &
  PIDS+=($!)
  waitfor 15 test -S "$RUN/speechd.sock" || fail "no speech-dispatcher"
  # Orca writes its debug log, where every text it hands to speech is, unbuffered only to a
  # terminal: script(1) gives it one. Orca refuses to start while another of the same user runs.
  waitfor 20 sh -c "! pgrep -u $(id -u) -x orca" || fail "another Orca of this user is running"
  export ORCA_LOG=$RUN/orca.log
  : >"$ORCA_LOG"
  setsid script -qfec "exec orca --debug-file=/dev/stdout" "$ORCA_LOG" >/dev/null 2>&1 </dev/null &
  SCRIPT=$!
  PIDS+=($SCRIPT)
  waitfor 60 grep -aq "Screen reader on" "$ORCA_LOG" || fail "Orca did not start"
  # Orca itself too, which may outlive script(1) on the way out.
  ORCA=$(pgrep -P "$SCRIPT" -x orca) && PIDS+=($ORCA)
fi

# A copy of its own, so that the settings it writes on closing stay in the scratch folder.
mkdir "$RUN/program"
cp "$PROGRAM" "$RUN/program/"
# Born 18 February 1982, so that the levels read out can be checked against the cycles, with two
# people kept for File > People... (check.py reads the file again after the close).
printf '[Options]\r\nLast BirthDate=30000\r\nLang=0\r\n[People]\r\nPerson1=27378,Anna Lindqvist\r\nPerson2=30000,Jean = Pierre; [x]\r\n' \
  >"$RUN/program/ondulor.ini"
export ONDULOR_SETTINGS=$RUN/program/ondulor.ini
cd "$RUN/program" || fail "no program folder"
LANG=C.UTF-8 QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "./$(basename "$PROGRAM")" \
  >"$RUN/program.log" 2>&1 &
APP=$!
PIDS+=($APP)
waitfor 30 xdotool search --onlyvisible --pid $APP || fail "the program showed no window"

# Debian's own Python, where python3-pyatspi lives.
timeout 240 /usr/bin/python3 "$HERE/$CHECK" || fail "check failed (status $?)"
