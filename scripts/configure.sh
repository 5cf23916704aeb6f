#!/usr/bin/env bash
# Configures a build folder for this checkout with Ninja: scripts/configure.sh <folder> [cmake options]
# A folder already configured here with Ninja and the same options (and compiler) is left to
# Ninja, which reconfigures by itself when a CMake file changes. A folder configured with other
# options, for another source folder (a checkout copied with its build folder) or with another
# generator (an older checkout's Makefiles) is configured afresh, so that what the folder builds
# is always what was asked; Ninja then rebuilds only what the change touches.
set -euo pipefail
dir=$1
shift
source_dir=$(pwd -P)
cache=$dir/CMakeCache.txt
stamp=$dir/ondulor-configure-options
options=$(printf '%s\n' "CXX=${CXX:-}" "$@")

fresh=()
if [ -f "$cache" ]; then
  home=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache")
  generator=$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$cache")
  if [ "$(realpath -m "$home")" = "$source_dir" ] && [ "$generator" = Ninja ] &&
    [ -f "$dir/build.ninja" ]; then
    if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$options" ]; then
      exit 0
    fi
  else
    # Ninja's logs name the other folder's files; without them Ninja rebuilds what it must.
    rm -f "$dir/.ninja_log" "$dir/.ninja_deps"
  fi
  fresh=(--fresh)
fi
rm -f "$stamp"
cmake -S "$source_dir" -B "$dir" -G Ninja "${fresh[@]}" "$@" >/dev/null
printf '%s\n' "$options" >"$stamp"
