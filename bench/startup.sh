#!/usr/bin/env bash
# Start-up time of the whole game process: from the spawn to the first frame drawn with the main
# scene loaded and the main menu on screen (--quit-when-ready), headless and in a window under
# Xvfb, with the raster cache empty (cold) and filled by an earlier start (warm).
#
# usage: bench/startup.sh [-n RUNS] [-e EXECUTABLE] [-m headless|windowed|both] [-N]
#
# -N times the starts without a raster cache (the game's --cache-dir none) instead of cold and
# warm: every picture is rendered at every start, as before there was a cache.
#
# Prints, per case, the median and the 90th percentile of:
#   ready  spawn to the ready frame (the moment the game logs it)
#   exit   spawn to the end of the process (ready plus shutting down)
# in milliseconds, and the load average before and after. The default executable is the
# Release build in build/release (tools/dev build release).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=20
exe="$root/build/release/wobbleroot"
mode=both
temperatures="cold warm"
while getopts "n:e:m:Nh" opt; do
    case $opt in
        n) runs=$OPTARG ;;
        e) exe=$OPTARG ;;
        m) mode=$OPTARG ;;
        N) temperatures=none ;;
        *) sed -n '2,16p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'; exit 2 ;;
    esac
done
[[ -x $exe ]] || { echo "startup.sh: no executable $exe (build Release first, or -e)" >&2; exit 2; }
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "startup.sh: -n wants a positive count" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One start; prints "READY_MS EXIT_MS". The times are taken by this shell, from just before the
# spawn to the ready line arriving on the pipe and to the pipe's end.
start_once() {
    local cache=$1; shift
    local t0 ready="" line
    t0=$EPOCHREALTIME
    while IFS= read -r line; do
        [[ -z $ready && $line == *"main menu ready after"* ]] && ready=$EPOCHREALTIME
    done < <(exec "$exe" --quit-when-ready --verbose --data-dir "$work/data" --cache-dir "$cache" "$@" 2>&1)
    local done_at=$EPOCHREALTIME
    [[ -n $ready ]] || { echo "startup.sh: the game never reported the main menu ready" >&2; return 1; }
    awk -v a="$t0" -v r="$ready" -v e="$done_at" 'BEGIN { printf "%.1f %.1f\n", (r - a) * 1000, (e - a) * 1000 }'
}

# Median and 90th percentile (nearest rank) of the numbers on standard input.
stats() {
    sort -n | awk '{ v[NR] = $1 } END {
        m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        p = int(0.9 * NR); if (p < 0.9 * NR) p++
        printf "median %7.1f  p90 %7.1f", m, v[p] }'
}

# Runs one case RUNS times and prints its line.
bench_case() {
    local label=$1 temperature=$2; shift 2
    local times="$work/times" cache="$work/raster"
    [[ $temperature == none ]] && cache=none
    : > "$times"
    [[ $cache == none ]] || rm -rf "$cache"
    # The warm runs start from a cache that one start has filled.
    [[ $temperature == warm ]] && start_once "$cache" "$@" > /dev/null
    for ((i = 0; i < runs; i++)); do
        if [[ $temperature == cold ]]; then rm -rf "$cache"; fi
        start_once "$cache" "$@" >> "$times"
    done
    printf "%-9s %-4s  ready: %s   exit: %s\n" "$label" "$temperature" \
        "$(cut -d' ' -f1 "$times" | stats)" "$(cut -d' ' -f2 "$times" | stats)"
}

# The store is made by a first start, so every timed start finds a saved game.
mkdir -p "$work/data"
SDL_AUDIODRIVER=dummy start_once "$work/first-raster" --headless > /dev/null

# Under xvfb-run (see below): the windowed cases only.
if [[ ${WR_STARTUP_UNDER_X:-} == 1 ]]; then
    for t in $temperatures; do bench_case windowed "$t"; done
    exit 0
fi

echo "wobbleroot start-up, $runs runs per case, times in ms ($exe)"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"
if [[ $mode == headless || $mode == both ]]; then
    for t in $temperatures; do bench_case headless "$t" --headless; done
fi
if [[ $mode == windowed || $mode == both ]]; then
    command -v xvfb-run > /dev/null || { echo "startup.sh: xvfb-run is not installed" >&2; exit 2; }
    # One X server for all windowed runs: its own start is not the game's. No sound card in a
    # bench machine: SDL's dummy audio driver stands in for it.
    WR_STARTUP_UNDER_X=1 SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1920x1080x24" \
        "${BASH_SOURCE[0]}" -n "$runs" -e "$exe" $([[ $temperatures == none ]] && echo -N)
fi
echo "load average after:  $(cut -d' ' -f1-3 /proc/loadavg)"
