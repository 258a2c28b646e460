#!/usr/bin/env bash
# Installs the dependencies, builds the program and the conversion tool (not the
# tests: scripts/test.sh builds those), and starts the program with an image (the
# bundled sample logo when none is given).
#
#   scripts/run.sh [IMAGE]
#
# With LUAR_PREFIX=/some/folder the build is also installed there
# (cmake --install) and the installed program is started instead.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build --target luar --target luar-bench
image="${1:-resources/samples/sample-logo.png}"
program=build/app/luar
if [ -n "${LUAR_PREFIX:-}" ]; then
  cmake --install build --prefix "$LUAR_PREFIX"
  program="$LUAR_PREFIX/bin/luar"
fi
if [ ! -x "$program" ]; then
  echo "The program $program is not built." >&2
  exit 1
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: start it from a desktop session, or under Xvfb (xvfb-run $program IMAGE)." >&2
fi
exec "$program" "$image"
