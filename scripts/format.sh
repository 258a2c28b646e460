#!/usr/bin/env bash
# Applies the project's code style (.clang-format) to every C++ source and header git
# tracks. With --check it changes nothing and lists the files that differ from the
# style, exiting 1 when there are any; the files are checked on every processor.
set -euo pipefail
cd "$(dirname "$0")/.."
format=$(command -v clang-format || command -v clang-format-14)
if [ "${1:-}" = "--check" ]; then
  differing=$(git ls-files -z '*.cpp' '*.h' | xargs -0 -P "$(nproc)" -n 16 sh -c \
    'for f; do "$0" --dry-run --Werror "$f" >/dev/null 2>&1 || echo "$f"; done' "$format" | sort)
  [ -z "$differing" ] && exit 0
  echo "$differing"
  exit 1
fi
git ls-files -z '*.cpp' '*.h' | xargs -0 "$format" -i
