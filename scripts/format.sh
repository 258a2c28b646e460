#!/usr/bin/env bash
# Applies the project's code style (.clang-format) to every C++ source and header git
# tracks. With --check it changes nothing and lists the files that differ from the
# style, exiting 1 when there are any.
set -euo pipefail
cd "$(dirname "$0")/.."
format=$(command -v clang-format || command -v clang-format-14)
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--check" ]; then
  status=0
  for f in "${files[@]}"; do
    if ! "$format" --dry-run --Werror "$f" >/dev/null 2>&1; then
      echo "$f"
      status=1
    fi
  done
  exit $status
fi
"$format" -i "${files[@]}"
