#!/usr/bin/env bash
# Starts the Windows program under Wine from its own folder, on a virtual X screen with a window
# manager, as a user would: the main window must appear (a picture of the screen is saved as
# <folder>/windows-start.png), and Alt+F4 must leave ondulor.ini beside the program with the
# [Options] section, its three keys and Windows line ends. Given the Linux program as well, it
# starts that too, from a fresh folder of its own, and the two charts (a birth today, both) must
# be the same to the pixel.
# scripts/windows-start.sh <folder holding ondulor.exe> [Linux program] [seconds to wait]
set -euo pipefail
folder=$(cd "$1" && pwd)
linux=${2:-}
wait=${3:-120}
here=$(cd "$(dirname "$0")" && pwd)
export WINEPREFIX=$folder/wine WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=

# on_screen <folder> <picture> <command>...: starts the command in the folder on a fresh virtual
# screen with openbox, waits for the Ondulor window, saves the screen as <folder>/<picture>, then
# closes the window with Alt+F4 and waits for the program to end.
on_screen() {
  xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    set -euo pipefail
    cd "$1"
    picture=$2
    shift 2
    openbox >/dev/null 2>&1 &
    # A window mapped while the window manager is still starting may be left unmapped by it.
    for _ in $(seq 100); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
      sleep 0.1
    done
    "$@" >"$log" 2>&1 &
    program=$!
    window=$(timeout "$wait" xdotool search --sync --onlyvisible --name "^Ondulor" | head -n 1) ||
      { echo "windows-start: no Ondulor window from $1 within $wait seconds" >&2; exit 1; }
    sleep 2
    import -window root "$picture"
    source "$here/close-window.sh"
    close_with_alt_f4 "$window" "$program" "$log" ||
      { echo "windows-start: $1 still running after Alt+F4" >&2; exit 1; }
  ' on-screen "$@"
}
log=$(mktemp)
trap 'rm -f "$log"' EXIT
export wait log here

rm -f "$folder/ondulor.ini"
on_screen "$folder" windows-start.png wine ondulor.exe

ini=$folder/ondulor.ini
[ -f "$ini" ] || { echo "windows-start: no ondulor.ini beside ondulor.exe" >&2; exit 1; }
for line in '[Options]' 'Last BirthDate=' 'Last Use=' 'Lang='; do
  grep -q "^$(printf '%s' "$line" | sed 's/\[/\\[/; s/\]/\\]/')" "$ini" ||
    { echo "windows-start: ondulor.ini lacks $line" >&2; exit 1; }
done
if grep -q $'[^\r]$' "$ini"; then
  echo "windows-start: ondulor.ini has a line without CR LF" >&2
  exit 1
fi
echo "windows-start: window shown ($folder/windows-start.png), ondulor.ini written with CR LF"

[ -n "$linux" ] || exit 0
# The Linux program from a folder of its own, so that it starts with no settings: a birth today.
fresh=$(mktemp -d)
trap 'rm -rf "$fresh" "$log"' EXIT
cp "$linux" "$fresh/"
cp "$(dirname "$linux")/logo.gif" "$fresh/" 2>/dev/null || true
on_screen "$fresh" linux-start.png "./$(basename "$linux")"
cp "$fresh/linux-start.png" "$folder/linux-start.png"
"$here/chart-compare.py" "$folder/linux-start.png" "$folder/windows-start.png"
