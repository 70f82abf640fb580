#!/usr/bin/env bash
# Coverage-guided fuzzing of every reader with clang's libFuzzer, under AddressSanitizer and
# UndefinedBehaviorSanitizer (targets in tests/fuzz/, built in build-fuzz/).
#
#   scripts/fuzz.sh [-j N] [-t TARGET]... [-f] [-r RUNS] [SECONDS]
#
# Replays the checked-in corpus (tests/fuzz/corpus/TARGET/) first, then runs each target for
# SECONDS (default 60; 0 replays only), N targets at a time. With -r, each target runs RUNS
# inputs from a fixed seed instead, with what varies between runs left out, so that a check
# that passes here tries in CI what it tried here (use it with -f). An input that crashes, hangs or
# runs out of memory is kept as tests/fuzz/found/TARGET/crash-... (or timeout-, oom-): fix the
# reader, then move the file into the target's corpus so the fault stays fixed. New inputs
# that reach new code go to build-fuzz/corpus/TARGET (kept between runs, not checked in); with
# -f they go to a temporary folder, so that a short run (./test.sh) does not first replay all
# that earlier runs gathered.
# Exits 1 when any target found something.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
seconds=60
jobs=1
only=()
fresh=0
runs=0
while [ $# -gt 0 ]; do
  case "$1" in
    -j) jobs="$2"; shift 2 ;;
    -t) only+=("$2"); shift 2 ;;
    -f) fresh=1; shift ;;
    -r) runs="$2"; shift 2 ;;
    -h|--help) sed -n '2,16p' "$0"; exit 0 ;;
    *) seconds="$1"; shift ;;
  esac
done

command -v clang++ >/dev/null || { echo "fuzz.sh: clang++ is missing (scripts/setup.sh installs it)"; exit 2; }
build="$root/build-fuzz"
mkdir -p "$build"
if ! { CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DABC_FUZZ=ON \
         -DABC_BENCH=OFF && cmake --build "$build" --target fuzz -j"$(nproc)"; } >"$build/build.log" 2>&1; then
  tail -30 "$build/build.log"
  echo "fuzz.sh: the fuzz targets do not build (see $build/build.log)"
  exit 2
fi

targets=()
if [ ${#only[@]} -gt 0 ]; then
  targets=("${only[@]}")
else
  for src in tests/fuzz/fuzz_*.cpp; do
    name="$(basename "$src" .cpp)"
    targets+=("$(echo "${name#fuzz_}" | tr _ -)")
  done
fi

export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
logs="$build/fuzz-logs"
mkdir -p "$logs"

# One target: the replay, then the run; a summary line at the end of its log.
fuzz_one() {
  local t="$1" bin="$build/fuzz-$1" corpus="$root/tests/fuzz/corpus/$1" found="$root/tests/fuzz/found/$1"
  local work="$build/corpus/$1" log="$logs/$1.log"
  [ "$fresh" -eq 1 ] && work="$(mktemp -d)"
  mkdir -p "$work" "$found"
  local seeds=()
  mapfile -t seeds < <(find "$corpus" -type f | sort)
  if ! "$bin" -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$found/" "${seeds[@]}" >"$log" 2>&1; then
    echo "$t: the checked-in corpus FAILS (see $log)"
    return 1
  fi
  # A fixed run leaves out what varies between machines and runs: compared operands (paths,
  # pointers) as mutation material, and, where allowed, address randomisation.
  local budget=(-max_total_time="$seconds") fixed=()
  if [ "$runs" -gt 0 ]; then
    budget=(-runs="$runs" -seed=1 -use_cmp=0 -use_memmem=0)
    setarch "$(uname -m)" -R true 2>/dev/null && fixed=(setarch "$(uname -m)" -R)
  fi
  if [ "$seconds" -gt 0 ] || [ "$runs" -gt 0 ]; then
    # Run from a folder of its own, where the target keeps its scratch files.
    local here
    here="$(mktemp -d)"
    if ! (cd "$here" && ABC_FUZZ_SCRATCH=scratch "${fixed[@]}" "$bin" "${budget[@]}" -timeout=10 \
            -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 -artifact_prefix="$found/" \
            "$work" "$corpus" >"$log" 2>&1); then
      rm -rf "$here"
      echo "$t: FOUND $(ls -t "$found" | head -1) (see $log)"
      return 1
    fi
    local executed cov ft corp secs
    executed="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
    cov="$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)"
    ft="$(grep -o 'ft: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)"
    corp="$(grep -o 'corp: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)"
    secs="$(grep -o 'Done [0-9]* runs in [0-9]* second' "$log" | tail -1 | awk '{print $5}')"
    rm -rf "$here"
    [ "$fresh" -eq 1 ] && rm -rf "$work"
    echo "$t: ${executed:-?} runs in ${secs:-$seconds} s, coverage ${cov:-?} edges, ${ft:-?} features, corpus ${corp:-?}, nothing found"
  else
    echo "$t: corpus of ${#seeds[@]} replayed, nothing found"
  fi
}

status=0
running=0
for t in "${targets[@]}"; do
  [ -x "$build/fuzz-$t" ] || { echo "fuzz.sh: no target $t"; status=1; continue; }
  fuzz_one "$t" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || status=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || status=1
  running=$((running - 1))
done
find "$root/tests/fuzz/found" -type d -empty -delete 2>/dev/null || true
exit $status
