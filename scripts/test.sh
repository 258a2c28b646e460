#!/usr/bin/env bash
# Installs the dependencies, builds and runs every test: the normal build first,
# then the engine tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --timeout 600)
scripts/build.sh build-asan -DLUAR_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DLUAR_BUILD_APP=OFF
(cd build-asan && ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen \
   ctest --output-on-failure --parallel "$(nproc)" --timeout 900 -L engine)
