#!/usr/bin/env bash
# The setup program under Wine, as a Windows user meets it, in a Wine folder of its own on a
# virtual X screen with openbox:
# - setup.exe /S installs C:\Program Files\Ondulor with its Start menu shortcut and uninstall entry;
# - with that folder read-only (Linux's mode bits; Wine run as an ordinary user, as root writes
#   anywhere) the installed program shows its chart and closes with Alt+F4 without a message,
#   its settings going to %APPDATA%\Ondulor\ondulor.ini with CR LF lines, started from the
#   administrator's file beside the program;
# - started again, the end of the session (wineboot --end-session) writes Last Use there;
# - a copy in a folder of the user's own keeps its settings beside it, and a second run's
#   language change is saved at the close without a message;
# - uninstall.exe /S removes the program and the shortcut, leaves no file of it, and keeps the
#   user's settings;
# - a per-user install in a folder given with /D is updated in place by a second setup given no
#   mode or folder, silently, while Ondulor runs: Ondulor is asked to close and saves its
#   settings, a file only the old version listed goes (or the setup fails, leaving it as it was);
# - the silent uninstall, in place as its entry gives it, with Ondulor running closes it the same
#   way and leaves no file of the program (or fails and keeps its entry); a file it cannot
#   remove makes it fail with a non-zero exit code, keeping its entry;
# - a "just for me" install after the "all users" one keeps the birth date, the language and the
#   people of the user's own file in %APPDATA%.
# Run as root, it runs Wine as the user ondulor-wine (made when missing).
# scripts/windows-setup-test.sh <Windows build folder> [picture of the Linux chart to compare]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/close-window.sh"

if [ "${1:-}" != --on-screen ]; then
  build=$(cd "$1" && pwd)
  linux_picture=${2:+$(realpath "$2")}
  if [ "$(id -u)" -eq 0 ]; then
    user=ondulor-wine
    id "$user" >/dev/null 2>&1 || useradd -m "$user"
  else
    user=$(id -un)
  fi
  # No access control on this private screen: the ordinary user's programs must reach it.
  exec xvfb-run -a -s "-ac -screen 0 1280x1024x24" "$0" --on-screen "$build" "$user" "$linux_picture"
fi
build=$2 user=$3 linux_picture=$4

fail() {
  echo "windows-setup-test: $*" >&2
  import -window root "$build/setup-test-failure.png" 2>/dev/null || true
  exit 1
}

home=$(getent passwd "$user" | cut -d: -f6)
as_user() {
  local environment=(env -u XAUTHORITY HOME="$home" USER="$user" WINEPREFIX="$prefix"
    WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml= DISPLAY="$DISPLAY")
  if [ "$(id -u)" -eq 0 ] && [ "$user" != root ]; then
    runuser -u "$user" -- "${environment[@]}" "$@"
  else
    "${environment[@]}" "$@"
  fi
}

prefix=
work=$(as_user mktemp -d /tmp/ondulor-setup-test.XXXXXX)
prefix=$work/wine
cleanup() {
  as_user wineserver -k 2>/dev/null || true
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work"

openbox >/dev/null 2>&1 &
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done

setup=$(ls "$build"/ondulor-*-setup.exe)
as_user cp "$setup" "$work/setup.exe"
as_user wine "$work/setup.exe" /S 2>/dev/null || fail "setup.exe /S failed"
as_user wineserver -w
installed="$prefix/drive_c/Program Files/Ondulor"
shortcut="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Ondulor.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Ondulor'
[ -f "$installed/ondulor.exe" ] || fail "no ondulor.exe in C:\\Program Files\\Ondulor"
[ -f "$shortcut" ] || fail "no Start menu shortcut"
entry=$(as_user wine reg query "$uninstall_key" 2>/dev/null) || fail "no uninstall entry"
for value in DisplayName DisplayVersion Publisher DisplayIcon UninstallString \
  QuietUninstallString EstimatedSize; do
  grep -q "^ *$value " <<<"$entry" || fail "the uninstall entry lacks $value"
done
echo "windows-setup-test: installed into C:\\Program Files\\Ondulor with shortcut and uninstall entry"

# The Ondulor window, waited for up to two minutes; xdotool's own wait gives up when a window
# it looks at goes away meanwhile, as Wine's start-up windows do.
find_window() {
  for _ in $(seq 240); do
    window=$(xdotool search --onlyvisible --name "^Ondulor" 2>/dev/null | head -n 1) || true
    [ -n "$window" ] && return 0
    sleep 0.5
  done
  return 1
}
# started <folder> <program>: starts it there and waits for its window; $program is its process.
started() {
  (cd "$1" && as_user wine "$2" >/dev/null 2>&1) &
  program=$!
  find_window || fail "no Ondulor window from $1\\$2"
  sleep 2
}
# ended <what>: the program must end within 30 seconds; a message box left up keeps it running.
ended() {
  timeout 30 tail --pid="$program" -f /dev/null || fail "still running after $1: a message is up?"
}
# check_ini <file>: [Options] with its keys, every line ending in CR LF.
check_ini() {
  [ -f "$1" ] || fail "no $1"
  for line in '\[Options\]' 'Last BirthDate=' 'Last Use=' 'Lang='; do
    grep -q "^$line" "$1" || fail "$1 lacks ${line//\\/}"
  done
  ! grep -q $'[^\r]$' "$1" || fail "$1 has a line without CR LF"
}

# An administrator's defaults beside the program, then the folder as Program Files is to a user.
printf '[Site]\r\nkept=1\r\n' >"$installed/ondulor.ini"
chmod -R a-w "$installed"
own="$prefix/drive_c/users/$user/AppData/Roaming/Ondulor/ondulor.ini"
started "$installed" ondulor.exe
import -window root "$build/setup-start.png"
close_with_alt_f4 "$window" "$program" || fail "still running after Alt+F4"
check_ini "$own"
grep -q '^kept=1' "$own" || fail "the user's file did not start from the administrator's"
if [ -n "$linux_picture" ]; then
  "$here/chart-compare.py" "$linux_picture" "$build/setup-start.png"
fi
echo "windows-setup-test: read-only Program Files, settings saved in %APPDATA%\\Ondulor\\ondulor.ini"

as_user sed -i '/^Last Use=/d' "$own"
started "$installed" ondulor.exe
as_user wineboot --end-session || fail "wineboot --end-session failed"
ended "the end of the session"
grep -q '^Last Use=' "$own" || fail "the end of the session did not save Last Use"
check_ini "$own"
echo "windows-setup-test: the end of the session saved the settings"

# A copy in a folder of the user's own (Z:, outside the Wine folder), started twice.
portable=$work/portable
as_user cp -r "$build/setup/stage" "$portable"
# It carries its own file: with none beside it, the user's file in %APPDATA% would be kept.
as_user touch "$portable/ondulor.ini"
started "$portable" ondulor.exe
close_with_alt_f4 "$window" "$program" || fail "still running after Alt+F4"
check_ini "$portable/ondulor.ini"
first_language=$(grep '^Lang=' "$portable/ondulor.ini")
started "$portable" ondulor.exe
# The first run, in a fresh folder, is in English: Options > Language > French.
xdotool windowactivate --sync "$window" key --clearmodifiers alt+o l f Return
sleep 1
# Under Wine the change of language gives the main window a new X window.
find_window || fail "no Ondulor window after the change of language"
close_with_alt_f4 "$window" "$program" || fail "still running after Alt+F4"
check_ini "$portable/ondulor.ini"
[ "$(grep '^Lang=' "$portable/ondulor.ini")" != "$first_language" ] ||
  fail "the second run's language change was not saved beside the program"
echo "windows-setup-test: a folder of the user's own keeps the second run's language change"

chmod -R u+w "$installed"
as_user wine "$installed/uninstall.exe" /AllUsers /S || fail "uninstall.exe /S failed"
as_user wineserver -w
# no_program_left <folder>: no folder, or nothing in it but a settings file.
no_program_left() {
  local left
  [ -d "$1" ] || return 0
  left=$(find "$1" -mindepth 1 ! -name ondulor.ini)
  [ -z "$left" ] || fail "left after uninstalling: $left"
}
no_program_left "$installed"
[ ! -e "$shortcut" ] || fail "the Start menu shortcut left after uninstalling"
! as_user wine reg query "$uninstall_key" >/dev/null 2>&1 || fail "the uninstall entry left"
[ -f "$own" ] || fail "uninstalling removed the user's settings"
grep -q '^kept=1' "$installed/ondulor.ini" || fail "uninstalling removed the administrator's file"
echo "windows-setup-test: uninstalled silently, no file of the program left, the settings kept"

# A per-user install in a folder of the user's choosing (no space in it: `_?=` takes no quotes).
mine_windows="C:\\users\\$user\\Biorhythm"
mine="$prefix/drive_c/users/$user/Biorhythm"
user_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Ondulor'
user_shortcut="$prefix/drive_c/users/$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Ondulor.lnk"
as_user wine "$work/setup.exe" /S /CurrentUser "/D=$mine_windows" 2>/dev/null ||
  fail "setup.exe /S /CurrentUser failed"
as_user wineserver -w
[ -f "$mine/ondulor.exe" ] || fail "no ondulor.exe in the folder given with /D"
started "$mine" ondulor.exe
close_with_alt_f4 "$window" "$program" || fail "still running after Alt+F4"
# The user's own file in %APPDATA%, from the install for every user, holds its settings.
mine_ini=$own
check_ini "$mine_ini"
[ ! -e "$mine/ondulor.ini" ] || fail "the per-user install wrote an ondulor.ini beside itself"
first_language=$(grep '^Lang=' "$mine_ini")

# The second setup, given no mode and no folder, runs silently while Ondulor runs with a change
# of language not saved yet: it closes Ondulor, which saves it, and updates the install in
# place, removing a file that the installed version listed and this one lacks; or it fails and
# leaves the install as it was.
printf 'retired.dll\r\n' | as_user tee -a "$mine/installed-files.txt" >/dev/null
as_user touch "$mine/retired.dll"
started "$mine" ondulor.exe
xdotool windowactivate --sync "$window" key --clearmodifiers alt+o l f Return
sleep 1
find_window || fail "no Ondulor window after the change of language"
if as_user wine "$work/setup.exe" /S 2>/dev/null; then
  ended "the setup asked it to close"
  [ "$(grep '^Lang=' "$mine_ini")" != "$first_language" ] ||
    fail "Ondulor closed by the setup did not save its settings"
  [ ! -e "$mine/retired.dll" ] || fail "the update left a file of the installed version"
  [ -f "$mine/ondulor.exe" ] || fail "the update left no ondulor.exe"
  location=$(as_user wine reg query "$user_key" /v InstallLocation 2>/dev/null) ||
    fail "the update left no per-user entry"
  grep -qi 'Biorhythm' <<<"$location" || fail "the update moved the install: $location"
  [ ! -e "$prefix/drive_c/users/$user/AppData/Local/Programs/Ondulor" ] &&
    [ ! -e "$installed/ondulor.exe" ] || fail "the update made a second install"
  echo "windows-setup-test: a silent update closed the running Ondulor, its settings saved, and updated it in place"
else
  [ -f "$mine/retired.dll" ] && [ -f "$mine/ondulor.exe" ] ||
    fail "the failed update left the install broken"
  ended "the failed update"
  echo "windows-setup-test: a silent update with Ondulor running failed and left the install"
fi

# A file of the program that cannot be removed (its folder read-only to Linux): the uninstall
# fails with a non-zero exit code and keeps its entry and itself, to be run again.
chmod a-w "$mine/platforms"
! as_user wine "$mine/uninstall.exe" /CurrentUser /S "_?=$mine_windows" 2>/dev/null ||
  fail "the uninstall reported success with a file of the program left"
[ -f "$mine/uninstall.exe" ] && as_user wine reg query "$user_key" >/dev/null 2>&1 ||
  fail "the failed uninstall left no way to run it again"
chmod u+w "$mine/platforms"
echo "windows-setup-test: a file that could not be removed failed the uninstall, which kept its entry"
# The uninstall has removed the rest; the setup puts it back where the entry says.
as_user wine "$work/setup.exe" /S 2>/dev/null || fail "the setup over a failed uninstall failed"
[ -f "$mine/ondulor.exe" ] || fail "the setup over a failed uninstall put no ondulor.exe back"

# The silent uninstall as Apps & features' QuietUninstallString gives it, run in place for its
# exit code, while Ondulor runs: it closes Ondulor, whose close saves Last Use, and leaves no
# file of the program (its own goes a moment after it ends); or it fails and keeps the entry.
quiet=$(as_user wine reg query "$user_key" /v QuietUninstallString 2>/dev/null) ||
  fail "the per-user entry has no QuietUninstallString"
grep -q '_?=' <<<"$quiet" || fail "QuietUninstallString does not run in place: $quiet"
as_user sed -i '/^Last Use=/d' "$mine_ini"
started "$mine" ondulor.exe
if as_user wine "$mine/uninstall.exe" /CurrentUser /S "_?=$mine_windows" 2>/dev/null; then
  ended "the uninstaller asked it to close"
  grep -q '^Last Use=' "$mine_ini" ||
    fail "Ondulor closed by the uninstaller did not save its settings"
  for _ in $(seq 60); do
    [ -e "$mine/uninstall.exe" ] || break
    sleep 0.5
  done
  no_program_left "$mine"
  [ ! -e "$user_shortcut" ] || fail "the per-user shortcut left after uninstalling"
  ! as_user wine reg query "$user_key" >/dev/null 2>&1 || fail "the per-user entry left"
  echo "windows-setup-test: a silent uninstall closed the running Ondulor, its settings saved, and left no file of the program"
else
  [ -f "$mine/uninstall.exe" ] && as_user wine reg query "$user_key" >/dev/null 2>&1 ||
    fail "the failed uninstall left no way to run it again"
  ended "the failed uninstall"
  echo "windows-setup-test: a silent uninstall with Ondulor running failed and kept its entry"
fi

# --- The settings across install modes ---
# A "just for me" install after the "all users" one: with no file beside it, the per-user program
# reads and writes the user's own %APPDATA%\Ondulor\ondulor.ini, keeping the birth date, the
# language and the people, and leaves nothing beside itself.
printf '[Options]\r\nLast BirthDate=30000\r\nLang=1\r\n[People]\r\nPerson1=27378,Anna\r\n' |
  as_user tee "$own" >/dev/null
as_user wine "$work/setup.exe" /S /CurrentUser 2>/dev/null || fail "setup.exe /S /CurrentUser failed"
as_user wineserver -w
per_user=$(find "$prefix/drive_c/users/$user/AppData/Local" -name ondulor.exe -printf '%h' -quit)
[ -n "$per_user" ] || fail "no ondulor.exe installed for the user alone"
started "$per_user" ondulor.exe
import -window root "$build/setup-per-user-start.png"
close_with_alt_f4 "$window" "$program" || fail "still running after Alt+F4"
[ ! -e "$per_user/ondulor.ini" ] || fail "the per-user install wrote an ondulor.ini beside itself"
check_ini "$own"
for line in 'Last BirthDate=30000' 'Lang=1' '\[People\]' 'Person1=27378,Anna'; do
  grep -q "^$line"$'\r$' "$own" || fail "the per-user install lost ${line//\\/} from $own"
done
echo "windows-setup-test: a per-user install after a per-machine one kept the birth date, language and people"
