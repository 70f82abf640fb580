#!/usr/bin/env bash
# CPU cost of the window per frame on the title screen, on a display without a GPU (Xvfb), at
# 1024x768 and 1920x1080: the game's own process and the X server it presents to, against the
# headless update and drawing of the same screen (abc-bench's BM_TitleFrame; BM_TitleFramePaced
# runs it at 60 frames per second like the window, the figure to compare with).
#
#   bench/window_cpu.sh [BUILD_DIR]       (default: build; needs abc-game and abc-bench there)
#
# Environment: GAME=PATH measures another abc-game (e.g. an older build); CPU=N pins the game and
# the X server to core N; REPS=N runs per size (default 3, the median is printed); SIZES="WxH ...".
# Each run is measured twice, at FEW and MANY frames (default 300 and 900), so start-up, the
# splash and the title's entry motions cancel out.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
game=${GAME:-$build/abc-game}
bench=$build/abc-bench
reps=${REPS:-3}
sizes=${SIZES:-"1024x768 1920x1080"}
few=${FEW:-300}
many=${MANY:-900}
pin=()
[ -n "${CPU:-}" ] && pin=(taskset -c "$CPU")

command -v Xvfb >/dev/null || { echo "Xvfb is not installed (Debian package xvfb)" >&2; exit 2; }
[ -x "$game" ] || { echo "no $game (build first)" >&2; exit 2; }
tick=$(getconf CLK_TCK)
work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# CPU seconds used so far by a running process (user + system).
cpu_of() { awk -v t="$tick" '{printf "%.3f", ($14 + $15) / t}' "/proc/$1/stat"; }

start_xvfb() {
    "${pin[@]}" Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp >/dev/null 2>&1 3>"$work/display" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.05
    done
    [ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
    display=":$(head -n1 "$work/display")"
}

stop_xvfb() {
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
    rm -f "$work/display"
}

# One window run of N frames: prints "game_cpu server_cpu" in seconds, and the renderer line.
run_window() {
    local size=$1 frames=$2 before after
    before=$(cpu_of "$xvfb_pid")
    rm -rf "$work/data"
    DISPLAY=$display SDL_AUDIODRIVER=dummy "${pin[@]}" /usr/bin/time -f "%U %S" -o "$work/time" \
        "$game" --window "$size" --frames "$frames" --seed 1 --language en --data "$work/data" \
        >"$work/out" 2>&1 || { cat "$work/out" >&2; exit 1; }
    after=$(cpu_of "$xvfb_pid")
    awk -v b="$before" -v a="$after" '{printf "%.3f %.3f\n", $1 + $2, a - b}' "$work/time"
}

median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

echo "window on the title screen under Xvfb, CPU ms per frame ($game, $reps runs, median)"
for size in $sizes; do
    start_xvfb "$size"
    : >"$work/game_ms"
    : >"$work/total_ms"
    for _ in $(seq "$reps"); do
        read -r g1 s1 < <(run_window "$size" "$few")
        read -r g2 s2 < <(run_window "$size" "$many")
        awk -v a="$g1" -v b="$g2" -v n=$((many - few)) 'BEGIN {printf "%.3f\n", (b - a) * 1000 / n}' >>"$work/game_ms"
        awk -v a="$g1" -v b="$g2" -v c="$s1" -v d="$s2" -v n=$((many - few)) \
            'BEGIN {printf "%.3f\n", (b - a + d - c) * 1000 / n}' >>"$work/total_ms"
    done
    stop_xvfb
    renderer=$(grep -m1 -o 'window: presents .*' "$work/out" || echo "window: (no presentation line)")
    printf "  %-10s game %6.2f ms   game + X server %6.2f ms   %s\n" "$size" \
        "$(median <"$work/game_ms")" "$(median <"$work/total_ms")" "$renderer"
done

if [ -x "$bench" ]; then
    echo "headless update and drawing of the same screen (abc-bench, median of 5; Paced is the one to compare)"
    "${pin[@]}" "$bench" --benchmark_filter='BM_TitleFrame' --benchmark_repetitions=5 \
        --benchmark_report_aggregates_only=true 2>/dev/null | grep '_median' | sed 's/^/  /'
else
    echo "(no $bench: configure with -DABC_BENCH=ON for the headless figures)"
fi
