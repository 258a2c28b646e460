#!/usr/bin/env bash
# Installs the dependencies, builds, and converts an image (a bundled sample when
# none is given) to SVG with the engine's conversion tool.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build
input="${1:-resources/samples/sample-logo.png}"
output="${2:-build/$(basename "${input%.*}").svg}"
if [ ! -x build/bench/luar-bench ]; then
  echo "The conversion tool is not built yet." >&2
  exit 1
fi
build/bench/luar-bench "$input" "$output"
echo "Wrote $output"
