#!/usr/bin/env bash
# Draws resources/ondulor.ico, the icon of the Windows program file, its setup and its shortcut,
# from the desktop's scalable icon at the sizes Windows asks for: 16, 24, 32 and 48 pixels as
# bitmaps with an alpha channel, 256 as PNG (Explorer's large views). Run it again after
# changing resources/icons/ondulor.svg; it needs rsvg-convert (librsvg2-bin) and icotool
# (icoutils).
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for size in 16 24 32 48 256; do
  rsvg-convert -w "$size" -h "$size" resources/icons/ondulor.svg -o "$work/$size.png"
done
icotool -c -o resources/ondulor.ico "$work"/16.png "$work"/24.png "$work"/32.png "$work"/48.png \
  --raw="$work/256.png"
