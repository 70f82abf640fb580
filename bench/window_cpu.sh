#!/usr/bin/env bash
# CPU cost of the window on a display without a GPU (Xvfb), at 1024x768 and 1920x1080, on two
# screens: the title (always moving) and a still one (the upper-case tracing scene of B after its
# demonstration, reached by clicks through Play, the activity chooser and the letter chooser).
# For each: the game's own process and the X server it presents to, in ms of CPU per second of
# the game, the frames drawn per second, and ms of CPU (game + X server) per drawn frame; then
# the headless update and drawing of the title (abc-bench's BM_TitleFrame; BM_TitleFramePaced
# runs it at 60 frames per second like the window).
#
#   bench/window_cpu.sh [BUILD_DIR]       (default: build; needs abc-game and abc-bench there)
#
# Environment: GAMES="PATH ..." measures these abc-game builds instead, their runs interleaved
# (e.g. an older build beside this one, on a busy machine); CPU=N pins the games and the X
# server to core N; REPS=N runs per size (default 3, the median is printed); SIZES="WxH ...";
# SCREENS="title still". The CPU of the game and of the X server is read from /proc inside a run
# of MANY frames, from frame FEW on (title: 300 and 900; still screen: FEW_STILL=1560 and
# MANY_STILL=3360, i.e. 30 s from 26 s on, once the scene has settled), so that start-up, the
# splash and the entry motions stay out. A game that does not report its drawn frames
# ("window: drew D of N frames") is taken to draw every frame.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
read -r -a games <<<"${GAMES:-${GAME:-$build/abc-game}}"
bench=$build/abc-bench
reps=${REPS:-3}
sizes=${SIZES:-"1024x768 1920x1080"}
screens=${SCREENS:-"title still"}
pin=()
[ -n "${CPU:-}" ] && pin=(taskset -c "$CPU")

command -v Xvfb >/dev/null || { echo "Xvfb is not installed (Debian package xvfb)" >&2; exit 2; }
for game in "${games[@]}"; do
    [ -x "$game" ] || { echo "no $game (build first)" >&2; exit 2; }
done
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

# The clicks that lead to the still screen, at a window size: Play, tile 1 (upper case), B.
# Window pixels of a 1024x768 window, scaled to the size.
still_clicks() {
    local w=${1%x*} h=${1#*x}
    for c in 150,512,685 415,250,228 488,228,160; do
        IFS=, read -r f x y <<<"$c"
        printf -- "--click %d,%d,%d " "$f" $(((x * w + 512) / 1024)) $(((y * h + 384) / 768))
    done
}

# One window run of N frames that reads the CPU used by the game and the X server between two
# moments of it, T1 and T2 seconds after the start (the game runs in real time, one frame every
# 1/60 s, so these are frames 60 T1 and 60 T2): prints "game_cpu server_cpu drawn" (seconds,
# seconds, frames drawn in the whole run).
run_window() {
    local game=$1 size=$2 frames=$3 t1=$4 t2=$5 pid g1 g2 s1 s2 drawn
    shift 5
    rm -rf "$work/data"
    DISPLAY=$display SDL_AUDIODRIVER=dummy "${pin[@]}" \
        "$game" --window "$size" --frames "$frames" --seed 1 --language en --data "$work/data" "$@" \
        >"$work/out" 2>&1 &
    pid=$!
    sleep "$t1"
    g1=$(cpu_of "$pid") s1=$(cpu_of "$xvfb_pid")
    sleep "$(awk -v a="$t1" -v b="$t2" 'BEGIN {print b - a}')"
    g2=$(cpu_of "$pid") s2=$(cpu_of "$xvfb_pid")
    wait "$pid" || { cat "$work/out" >&2; exit 1; }
    drawn=$(grep -m1 -o 'window: drew [0-9]* of' "$work/out" | awk '{print $3}' || true)
    grep -m1 -o 'window: presents .*' "$work/out" >"$work/renderer" || echo "window: (no presentation line)" >"$work/renderer"
    awk -v a="$g1" -v b="$g2" -v c="$s1" -v d="$s2" -v n="${drawn:-$frames}" 'BEGIN {printf "%.3f %.3f %d\n", b - a, d - c, n}'
}

median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

echo "window under Xvfb ($reps runs, median): CPU ms per second of the game, drawn frames per second,"
echo "CPU ms (game + X server) per drawn frame"
for i in "${!games[@]}"; do echo "  [$i] ${games[$i]}"; done
printf "  %-3s %-6s %-10s %9s %9s %9s %8s %11s\n" "" screen size game X total drawn/s "ms/drawn"
for screen in $screens; do
    if [ "$screen" = still ]; then
        few=${FEW_STILL:-1560} many=${MANY_STILL:-3360}
    else
        few=${FEW:-300} many=${MANY:-900}
    fi
    seconds=$(awk -v n=$((many - few)) 'BEGIN {print n / 60}')
    for size in $sizes; do
        extra=()
        [ "$screen" = still ] && read -r -a extra <<<"$(still_clicks "$size")"
        start_xvfb "$size"
        for i in "${!games[@]}"; do
            : >"$work/game$i"
            : >"$work/server$i"
            : >"$work/drawn$i"
            : >"$work/per_drawn$i"
        done
        # The CPU is read inside one run, from frame FEW (plus a second) to frame MANY (less half
        # a second); the frames drawn in between come from two runs' totals.
        t1=$(awk -v f="$few" 'BEGIN {print f / 60 + 1}')
        t2=$(awk -v f="$many" 'BEGIN {print f / 60 - 0.5}')
        span=$(awk -v a="$t1" -v b="$t2" 'BEGIN {print b - a}')
        for i in "${!games[@]}"; do
            read -r _ _ d1 < <(run_window "${games[$i]}" "$size" "$few" 0.1 0.2 "${extra[@]}")
            echo "$d1" >"$work/few$i"
        done
        for _ in $(seq "$reps"); do
            for i in "${!games[@]}"; do
                read -r g s d2 < <(run_window "${games[$i]}" "$size" "$many" "$t1" "$t2" "${extra[@]}")
                d1=$(cat "$work/few$i")
                cp "$work/renderer" "$work/renderer$i"
                awk -v a="$g" -v t="$span" 'BEGIN {printf "%.3f\n", a * 1000 / t}' >>"$work/game$i"
                awk -v a="$s" -v t="$span" 'BEGIN {printf "%.3f\n", a * 1000 / t}' >>"$work/server$i"
                awk -v a="$d1" -v b="$d2" -v t="$seconds" 'BEGIN {r = (b - a) / t; printf "%.3f\n", (r > 0 ? r : 0)}' \
                    >>"$work/drawn$i"
                # Under one drawn frame a second, a cost per drawn frame says nothing.
                awk -v g="$g" -v s="$s" -v a="$d1" -v b="$d2" -v t="$seconds" -v span="$span" \
                    'BEGIN {r = (b - a) / t; if (r >= 1) printf "%.3f\n", (g + s) * 1000 / (r * span)}' \
                    >>"$work/per_drawn$i"
            done
        done
        stop_xvfb
        for i in "${!games[@]}"; do
            g=$(median <"$work/game$i") s=$(median <"$work/server$i")
            per=-
            [ -s "$work/per_drawn$i" ] && per=$(printf %.2f "$(median <"$work/per_drawn$i")")
            printf "  %-3s %-6s %-10s %9.1f %9.1f %9.1f %8.1f %11s   %s\n" "[$i]" "$screen" "$size" "$g" "$s" \
                "$(awk -v a="$g" -v b="$s" 'BEGIN {print a + b}')" "$(median <"$work/drawn$i")" "$per" \
                "$(cat "$work/renderer$i")"
        done
    done
done

if [ -x "$bench" ]; then
    echo "headless update and drawing of the title (abc-bench, median of 5; Paced is the one to compare)"
    "${pin[@]}" "$bench" --benchmark_filter='BM_TitleFrame' --benchmark_repetitions=5 \
        --benchmark_report_aggregates_only=true 2>/dev/null | grep '_median' | sed 's/^/  /'
else
    echo "(no $bench: configure with -DABC_BENCH=ON for the headless figures)"
fi
