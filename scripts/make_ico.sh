#!/usr/bin/env bash
# Draws resources/ondulor.ico, the icon of the Windows program file, its setup, its shortcut and,
# read back from the program file, of its windows, taskbar button and notification icon, from
# the desktop's scalable icon. It holds a picture for each size Windows asks for from 100 to
# 300 % scale, so that none is enlarged or shrunk from another: the small icon of title bars and
# the notification area (16, 20, 24, 32, 40, 48), the large one of the taskbar and Alt+Tab (32,
# 40, 48, 64, 80, 96) and Explorer's views (128), as bitmaps with an alpha channel, and 256 as
# PNG (Explorer's large views). Run it again after changing resources/icons/ondulor.svg; it
# needs rsvg-convert (librsvg2-bin) and icotool (icoutils).
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bitmaps=()
for size in 16 20 24 32 40 48 64 80 96 128 256; do
  rsvg-convert -w "$size" -h "$size" resources/icons/ondulor.svg -o "$work/$size.png"
  [ "$size" = 256 ] || bitmaps+=("$work/$size.png")
done
icotool -c -o resources/ondulor.ico "${bitmaps[@]}" --raw="$work/256.png"
