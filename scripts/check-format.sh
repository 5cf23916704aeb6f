#!/usr/bin/env bash
# Fails, naming the files, when a C++ file of the repository differs from what clang-format makes
# of it with the repository's .clang-format. `make format` rewrites them.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
unformatted=()
for file in "${files[@]}"; do
  if ! clang-format --dry-run -Werror "$file" >/dev/null 2>&1; then
    unformatted+=("$file")
  fi
done
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "check-format: not as .clang-format lays them out (make format):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
