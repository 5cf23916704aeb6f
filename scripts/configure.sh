#!/usr/bin/env bash
# Configures a build folder for this checkout with Ninja: scripts/configure.sh <folder> [cmake options]
# A folder already configured here with Ninja is left to Ninja, which reconfigures by itself
# when a CMake file changes. A folder configured for another source folder (a checkout copied
# with its build folder) or with another generator (an older checkout's Makefiles) is
# configured afresh.
set -euo pipefail
dir=$1
shift
source_dir=$(pwd -P)
cache=$dir/CMakeCache.txt

fresh=()
if [ -f "$cache" ]; then
  home=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache")
  generator=$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$cache")
  if [ "$(realpath -m "$home")" = "$source_dir" ] && [ "$generator" = Ninja ] &&
    [ -f "$dir/build.ninja" ]; then
    exit 0
  fi
  # Ninja's logs name the other folder's files; without them Ninja rebuilds what it must.
  rm -f "$dir/.ninja_log" "$dir/.ninja_deps"
  fresh=(--fresh)
fi
cmake -S "$source_dir" -B "$dir" -G Ninja "${fresh[@]}" "$@" >/dev/null
