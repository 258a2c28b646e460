#!/usr/bin/env bash
# Times file-to-SVG conversions of the speed-measurement pictures (drawn by
# make-bench-images.py) with a given conversion tool, at each given engine thread count:
#   speed-targets.sh LUAR_BENCH PICTURE_DIR [THREADS...]     (default threads: 1 8)
# Prints one line per picture and thread count: the wall time of the tool's stages
# (load to write) in seconds.
# The logo line gives the median of the eight 512-px logos.
set -euo pipefail
bench=$1 dir=$2
shift 2
threads=("${@:-1 8}")
[ $# -eq 0 ] && threads=(1 8)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
total() {  # threads, extra options..., picture
    local t=$1; shift
    LUAR_THREADS=$t "$bench" "$@" "$out/out.svg" | awk '$1 == "stage" { s += $3 } END { printf "%.3f\n", s }'
}
for t in "${threads[@]}"; do
    echo "threads $t mosaic-1.6mp high $(total "$t" --quality high "$dir/mosaic-1.6mp.png")"
    echo "threads $t photo-1.6mp medium $(total "$t" --quality medium "$dir/photo-1.6mp.png")"
    logos=()
    for k in 0 1 2 3 4 5 6 7; do logos+=("$(total "$t" "$dir/logo-512-$k.png")"); done
    echo "threads $t logo-512 median $(printf '%s\n' "${logos[@]}" | sort -g | awk '{ v[NR] = $1 } END { print (v[4] + v[5]) / 2 }') (all: ${logos[*]})"
    echo "threads $t noise-1.6mp auto $(total "$t" "$dir/noise-1.6mp.png")"
done
