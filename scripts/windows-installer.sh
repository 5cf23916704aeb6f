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

# The list of the installed files, which the next version's setup removes before it installs its
# own (files of this one that it lacks would stay otherwise): names in the folder, then the
# folders, deepest first, each with a backslash at its end; Windows line ends.
(
  cd "$work/stage"
  { find . -type f; echo ./installed-files.txt; } | sort -u | sed 's|^\./||; s|/|\\|g'
  find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|$|\\|'
) | sed 's/$/\r/' >"$work/installed-files.txt"
mv "$work/installed-files.txt" "$work/stage/installed-files.txt"

# The uninstaller deletes the installed files by name, then the folders they were in, deepest
# first; RMDir leaves a folder that still holds something of the user's. A file still there
# after its Delete sets the error flag too: a delete that is only done when the file is closed
# (Wine's) can fail without saying so.
tr -d '\r' <"$work/stage/installed-files.txt" | grep -v '\\$' |
  sed 's|.*|    Delete "$INSTDIR\\&"\n    IfFileExists "$INSTDIR\\&" 0 +2\n      SetErrors|' \
    >"$work/remove-files.nsh"
tr -d '\r' <"$work/stage/installed-files.txt" | grep '\\$' |
  sed 's|\\$||; s|.*|  RMDir "$INSTDIR\\&"|' >"$work/remove-folders.nsh"

out=$build/ondulor-$version-setup.exe
rm -f "$out"
log=$(makensis -V2 -WX -INPUTCHARSET UTF8 \
  -DBUILD="$build/setup.nsh" \
  -DSTAGE="$work/stage" -DREMOVE_FILES="$work/remove-files.nsh" \
  -DREMOVE_FOLDERS="$work/remove-folders.nsh" -DSIZE_KB="$(du -sk "$work/stage" | cut -f1)" \
  -DICON="$source_dir/resources/ondulor.ico" -DOUTFILE="$out" \
  "$source_dir/packaging/windows/ondulor.nsi" 2>&1) || { echo "$log" >&2; exit 1; }
echo "Setup: $out"
