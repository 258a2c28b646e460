#!/usr/bin/env bash
# Times one conversion several times and prints, per stage, the shortest wall time of
# the runs with its processor time: on a machine shared with other work the shortest
# run is the one least disturbed.
#   stage-times.sh [-r REPEATS] [-c CPU-LIST] [-t THREADS] LUAR_BENCH [OPTIONS...] INPUT
# -r  runs (default 3); -c  the processors the runs may use (taskset, e.g. 0,1 for two
# cores); -t  the engine's thread count (LUAR_THREADS; default: one per processor it
# may use). OPTIONS go to the conversion tool (--category, --quality, --colors).
# Prints lines "stage NAME WALL cpu CPU" and "total WALL cpu CPU" (seconds).
set -euo pipefail
repeats=3 cpus="" threads=""
while getopts "r:c:t:" opt; do
  case $opt in
    r) repeats=$OPTARG ;;
    c) cpus=$OPTARG ;;
    t) threads=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -ge 2 ] || { sed -n '2,10p' "$0" >&2; exit 2; }
bench=$1; shift
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
run=()
[ -n "$cpus" ] && run=(taskset -c "$cpus")
for k in $(seq "$repeats"); do
  if [ -n "$threads" ]; then
    LUAR_THREADS=$threads "${run[@]}" "$bench" "$@" "$out/out.svg" > "$out/run$k.txt"
  else
    "${run[@]}" "$bench" "$@" "$out/out.svg" > "$out/run$k.txt"
  fi
done
# Per stage (and the total), the run with the shortest wall time.
cat "$out"/run*.txt | awk '
  $1 == "stage" && $4 == "cpu" { key = "stage " $2; wall = $3; cpu = $5 }
  $1 == "total" && $3 == "cpu" { key = "total"; wall = $2; cpu = $4 }
  ($1 == "stage" && $4 == "cpu") || ($1 == "total" && $3 == "cpu") {
    if (!(key in best)) order[++n] = key
    if (!(key in best) || wall < best[key]) { best[key] = wall; cpus[key] = cpu }
  }
  END { for (i = 1; i <= n; ++i) printf "%s %.3f cpu %.3f\n", order[i], best[order[i]], cpus[order[i]] }'
