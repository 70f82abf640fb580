#!/usr/bin/env bash
# Resident memory of the headless game with the placeholder pictures (the repository's assets/,
# which holds no picture): the peak of each of the nine activities, each played from start-up in
# a run of its own, and a long session through the chain of next buttons.
#
#   bench/memory.sh [BUILD_DIR]       (default: build; needs abc-game there)
#
# Environment: GAME=PATH measures another abc-game (e.g. an older build); CYCLES=N cycles of the
# chain (default 100); ONLY=activities|chain runs one half.
#
# The activities are played by the headless scripts of tests/scripts (the printable sheet and the
# letters memory game by a few lines of their own). Headless, only a shot draws a frame: one goes
# to /dev/null after each wait, as a window would have drawn it.
#
# A chain cycle starts on the upper-case chooser, draws each activity and taps its next button
# through the nine activities to the letters memory game, then goes back to the activity chooser
# and taps its first tile. At the end of each cycle the game writes a shot into a named pipe and
# waits there until it is read, so the resident size is taken at the same point of every cycle (a
# dump would not do: its text grows with the calls the headless host records). The screens that
# the final dump's analytics recorded show that the chain really went round.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:-build}
game=${GAME:-$build/abc-game}
cycles=${CYCLES:-100}
only=${ONLY:-}

[ -x "$game" ] || { echo "no $game (build first)" >&2; exit 2; }
game=$(realpath "$game")
[ -x /usr/bin/time ] || { echo "/usr/bin/time is not installed (Debian package time)" >&2; exit 2; }
work=$(mktemp -d)
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

scripts=$root/tests/scripts

# The printable sheet: twelve tiles of the first palette page, then print.
printer_script() {
    printf 'start\nwait 1\nopen Phase6_printerView\nwait 3\n'
    for p in "120 584" "265 585" "401 583" "118 463" "261 463" "402 462" "116 345" "265 344" \
        "382 346" "108 218" "266 218" "404 217"; do
        set -- $p
        printf 'tap %d %d\nwait 0.5\n' "$1" $((768 - $2))
    done
    printf 'wait 1\ntap 642 52\nwait 3\n'
}

# The letters memory game: the second half of memory_13_rounds, opened straight after start-up
# (with another draw its taps miss some pairs; the rounds still go on).
letters_memory_script() {
    local from
    from=$(grep -n '^open Matching_Alphabates' "$scripts/memory_13_rounds.txt" | cut -d: -f1)
    printf 'start\nwait 1\n'
    tail -n +"$from" "$scripts/memory_13_rounds.txt"
}

# The animals-and-numbers memory game: the first half of memory_13_rounds.
numbers_memory_script() {
    sed '/^open Matching_Alphabates/,$d' "$scripts/memory_13_rounds.txt"
}

# name | seed | script
activities=(
    "upper-case tracing (chooser, B traced, reward)|1|$scripts/fresh_start_to_b.txt"
    "lower-case tracing (chooser, l traced, reward)|1|$scripts/lower_reward.txt"
    "number tracing (chooser, 0 to 10 traced)|1|$scripts/trace_numbers.txt"
    "letter bubbles (30 questions)|2412|$scripts/letter_bubbles_30.txt"
    "counting bubbles (10 questions)|2412|$scripts/counting_bubbles_10.txt"
    "printable sheet (12 tiles, print)|1|printer"
    "animals-and-numbers memory (13 rounds)|2026|numbers_memory"
    "alphabet song (26 letters)|22|$scripts/song_tap_all.txt"
    "letters memory (13 rounds)|2026|letters_memory"
)

run_activities() {
    echo "peak resident memory of each activity, from start-up, with placeholders ($game)"
    local entry name seed src script
    for entry in "${activities[@]}"; do
        IFS='|' read -r name seed src <<<"$entry"
        script=$work/activity.txt
        case $src in
            printer) printer_script >"$script" ;;
            letters_memory) letters_memory_script >"$script" ;;
            numbers_memory) numbers_memory_script >"$script" ;;
            *) cp "$src" "$script" ;;
        esac
        sed -i '/^wait /a shot /dev/null' "$script"
        rm -rf "$work/data" "$work/run"
        mkdir -p "$work/run"
        (cd "$work/run" && /usr/bin/time -f %M -o "$work/time" "$game" --headless --script "$script" \
            --seed "$seed" --language en --data "$work/data" >"$work/out" 2>&1) ||
            { cat "$work/out" >&2; echo "$name: the game failed" >&2; exit 1; }
        printf "  %-48s %7.1f MB\n" "$name" "$(awk '{print $1 / 1024}' "$work/time")"
    done
}

chain_script() {
    local link
    printf 'start\nwait 1\nopen phase1_redirect\n'
    for _ in $(seq "$cycles"); do
        # The choosers' next button stands a little higher than the activities'.
        for link in 1 2 3; do printf 'wait 3.5\nshot /dev/null\ntap 980 138\nwait 1.5\n'; done
        for link in 4 5 6 7 8; do printf 'wait 3.5\nshot /dev/null\ntap 974 148\nwait 1.5\n'; done
        printf 'wait 3.5\nshot %s\n' "$work/pipe"
        # Back to the activity chooser, then its first tile: the upper-case chooser again.
        printf 'back\nwait 4.5\ntap 250 228\nwait 1.5\n'
    done
    printf 'dump %s\n' "$work/end.json"
}

# The screens that the analytics recorded, in order, but for the menus, the title and the activity
# chooser: each cycle must show the nine activities in the chain's order.
check_chain() {
    local expected
    expected=$(printf '%s\n' phase1_redirect Phase2_Redirect phase3_screen Phase4_bubbleBlast \
        Phase5_countView Phase6_printerView Matching_Number Phase8_musicView Matching_Alphabates)
    grep -o '"screen": "AbcWimbrova_[A-Za-z0-9_]*"' "$work/end.json" | sed 's/.*AbcWimbrova_\(.*\)"/\1/' |
        grep -v -x -e SettingPanel -e MainScreen -e SVL_LevelScreen -e Splash_Screen >"$work/screens"
    # The last cycle's way back ends on the upper-case chooser too.
    { for _ in $(seq "$cycles"); do echo "$expected"; done; echo phase1_redirect; } |
        diff -q - "$work/screens" >/dev/null ||
        { echo "the recorded screens do not follow the chain $cycles times (see $work/screens)" >&2; exit 1; }
}

kb_of() { awk -v k="$2" '$1 == k ":" {print $2}' "/proc/$1/status"; }

run_chain() {
    echo "long session: $cycles cycles of the chain of next buttons through the nine activities"
    chain_script >"$work/chain.txt"
    mkfifo "$work/pipe"
    rm -rf "$work/data" "$work/run"
    mkdir -p "$work/run"
    (cd "$work/run" && exec "$game" --headless --script "$work/chain.txt" --seed 1 --language en \
        --data "$work/data" >"$work/out" 2>&1) &
    game_pid=$!
    : >"$work/rss"
    local i rss peak=0
    for i in $(seq "$cycles"); do
        # The game blocks opening the pipe until it is read: measure it there.
        until [ "$(cat "/proc/$game_pid/wchan" 2>/dev/null)" = wait_for_partner ]; do
            kill -0 "$game_pid" 2>/dev/null || { cat "$work/out" >&2; echo "the game ended at cycle $i" >&2; exit 1; }
            sleep 0.01
        done
        rss=$(kb_of "$game_pid" VmRSS)
        peak=$(kb_of "$game_pid" VmHWM)
        cat "$work/pipe" >/dev/null
        echo "$i $rss" >>"$work/rss"
    done
    wait "$game_pid" || { cat "$work/out" >&2; echo "the game failed" >&2; exit 1; }
    game_pid=""
    check_chain
    awk -v n="$cycles" -v peak="$peak" '
        { rss[$1] = $2 / 1024 }
        END {
            line = "  RSS after cycle"
            for (i = 1; i <= n; i++)
                if (i == 1 || i % 10 == 0 || i == n) line = line sprintf(" %d: %.1f", i, rss[i])
            print line " MB"
            lo = 1e30; hi = 0; from = n > 50 ? n - 49 : 1
            for (i = from; i <= n; i++) { if (rss[i] < lo) lo = rss[i]; if (rss[i] > hi) hi = rss[i] }
            printf "  after %d cycles %.1f MB; last %d cycles %.1f to %.1f MB (spread %.1f MB); peak %.1f MB\n",
                n, rss[n], n - from + 1, lo, hi, hi - lo, peak / 1024
        }' "$work/rss"
}

[ "$only" = chain ] || run_activities
[ "$only" = activities ] || run_chain
