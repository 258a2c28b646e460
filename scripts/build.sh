#!/usr/bin/env bash
# Configures and builds into build/ (or the folder given as the first argument).
#
#   scripts/build.sh [DIR] [--target NAME]... [CMAKE-ARGS...]
#
# Each --target NAME builds only that target and what it needs (all targets when
# none is given); the other extra arguments go to cmake's configure step.
#
# With ccache installed, compilations go through it, set so that a fresh clone in
# another folder hits what earlier builds of any checkout put in the cache: paths
# under the checkout are rewritten relative (base folder at the checkout) and the
# working folder is not hashed. The same sources and flags give the same objects.
# The precompiled headers of the test programs are cached too (ccache needs to be
# told that the sources do not depend on the header's time stamps and macros).
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build}"
shift || true
targets=()
configure=()
while [ $# -gt 0 ]; do
  case "$1" in
    --target) targets+=(--target "$2"); shift 2 ;;
    *) configure+=("$1"); shift ;;
  esac
done
# The settings travel with the launcher, so that later builds in the folder (cmake
# --build, ninja) use them too.
launcher=()
if command -v ccache >/dev/null 2>&1; then
  ccache=(env "CCACHE_BASEDIR=$PWD" CCACHE_NOHASHDIR=1 CCACHE_SLOPPINESS=pch_defines,time_macros ccache)
  joined=$(IFS=';'; echo "${ccache[*]}")
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER="$joined" -DCMAKE_CXX_COMPILER_LAUNCHER="$joined")
fi
cmake -S . -B "$dir" -G Ninja "${launcher[@]}" "${configure[@]}" >/dev/null
cmake --build "$dir" --parallel "$(nproc)" "${targets[@]}"
