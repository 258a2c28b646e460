#!/usr/bin/env bash
# Installs the dependencies, builds and runs every test: the normal build first,
# then the engine tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --timeout 600)
# Only the engine's test programs, optimised a little (-O1, as the sanitizers advise)
# so that the checked tests run several times faster than unoptimised.
scripts/build.sh build-asan -DLUAR_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g -O1" \
  -DLUAR_BUILD_APP=OFF --target luar_engine_tests
(cd build-asan && ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen \
   ctest --output-on-failure --parallel "$(nproc)" --timeout 900 -L engine)
