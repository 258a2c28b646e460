#!/bin/sh
# Builds the decoding fuzz target with clang's libFuzzer and AddressSanitizer in its
# own build folder (build-fuzz), seeds a corpus with small valid pictures of every
# accepted format, and runs it.
#
#   scripts/fuzz.sh [CORPUS_DIR] [extra libFuzzer options...]
#
# Defaults: corpus build-fuzz/corpus, one worker, 2 GB memory limit, 30 s per input.
# Not part of CI or of the normal build.
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD="$ROOT/build-fuzz"
CORPUS=${1:-"$BUILD/corpus"}
[ $# -gt 0 ] && shift

mkdir -p "$BUILD"
FLAGS="-fsanitize=fuzzer-no-link,address -fno-omit-frame-pointer -g"
cmake -S "$ROOT" -B "$BUILD" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_C_FLAGS="$FLAGS" -DCMAKE_CXX_FLAGS="$FLAGS" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address" \
    -DLUAR_BUILD_TESTS=OFF -DLUAR_BUILD_FUZZ=ON >/dev/null
cmake --build "$BUILD" -j3 --target DecodeFuzz

if [ ! -d "$CORPUS" ] || [ -z "$(ls -A "$CORPUS" 2>/dev/null)" ]; then
    mkdir -p "$CORPUS"
    /usr/bin/python3 "$ROOT/scripts/make-fuzz-seeds.py" "$CORPUS"
fi

# The library's temporary files go to a folder of the run's own.
TMPDIR="$BUILD/tmp"
mkdir -p "$TMPDIR"
export TMPDIR MAGICK_TEMPORARY_PATH="$TMPDIR"
# A smaller quarantine: with the default one, freeing a large picture late in a long run
# can stall in the sanitizer allocator for seconds and read as a hang.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:allocator_may_return_null=1:quarantine_size_mb=64}"
exec "$BUILD/fuzz/DecodeFuzz" -jobs=1 -workers=1 -rss_limit_mb=2048 -timeout=30 \
    -max_len=262144 "$@" "$CORPUS"
