#!/usr/bin/env bash
# Installs the dependencies, builds and runs every test: the normal build first,
# then the engine tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
# The code style is checked beside the build; a file that differs from it fails the
# run at the end, after the tests have run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
style=$(mktemp)
trap 'rm -f "$style"' EXIT
scripts/format.sh --check >"$style" 2>&1 &
style_check=$!
scripts/build.sh build
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --timeout 600)
# Only the engine's test programs, optimised a little (-O1, as the sanitizers advise)
# so that the checked tests run several times faster than unoptimised.
scripts/build.sh build-asan -DLUAR_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g -O1" \
  -DLUAR_BUILD_APP=OFF --target luar_engine_tests
(cd build-asan && ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen \
   ctest --output-on-failure --parallel "$(nproc)" --timeout 900 -L engine)
if ! wait "$style_check"; then
  echo "These files differ from the code style (scripts/format.sh applies it):" >&2
  cat "$style" >&2
  exit 1
fi
