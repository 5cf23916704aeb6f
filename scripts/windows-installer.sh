#!/usr/bin/env bash
# Builds the Windows setup program <build folder>/ondulor-<version>-setup.exe with NSIS from the
# files the build installs (packaging/windows/ondulor.nsi says what it does with them).
# scripts/windows-installer.sh <Windows build folder>
set -euo pipefail
build=$(cd "$1" && pwd)
version=$(sed -n 's/^!define VERSION "\(.*\)"$/\1/p' "$build/setup.nsh")
source_dir=$(cd "$(dirname "$0")/.." && pwd)
work=$build/setup
rm -rf "$work"
mkdir -p "$work"
cmake --install "$build" --prefix "$work/stage" >/dev/null

# The uninstaller deletes the installed files by name, then the folders they were in, deepest
# first; RMDir leaves a folder that still holds something of the user's.
(
  cd "$work/stage"
  find . -type f | sort | sed 's|^\./||; s|/|\\|g; s|.*|  Delete "$INSTDIR\\&"|'
  find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|  RMDir "$INSTDIR\\&"|'
) >"$work/remove.nsh"

out=$build/ondulor-$version-setup.exe
rm -f "$out"
log=$(makensis -V2 -WX -INPUTCHARSET UTF8 \
  -DBUILD="$build/setup.nsh" \
  -DSTAGE="$work/stage" -DREMOVE="$work/remove.nsh" -DSIZE_KB="$(du -sk "$work/stage" | cut -f1)" \
  -DICON="$source_dir/resources/ondulor.ico" -DOUTFILE="$out" \
  "$source_dir/packaging/windows/ondulor.nsi" 2>&1) || { echo "$log" >&2; exit 1; }
echo "Setup: $out"
