#!/usr/bin/env bash
# clang-tidy over the program's own sources with the checks .clang-tidy names, from the compile
# commands of a configured and built tree (the forms' generated headers must exist); fails on any
# finding.
set -euo pipefail
build=${1:-build}
root=$(cd "$(dirname "$0")/.." && pwd)
folders="model|chart|files|settings|export|platform|components|access|ui"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
run-clang-tidy -quiet -p "$build" -j "$(nproc)" \
  "^$root/(($folders)/.*\.cpp|main\.cpp)\$" >"$log" 2>&1 || status=1
if grep -q -E '(warning|error):' "$log"; then
  sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E -A3 '(warning|error):' >&2
  exit 1
fi
[ $status = 0 ] || { cat "$log" >&2; exit 1; }
echo "tidy: clean"
