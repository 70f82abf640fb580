#!/usr/bin/env bash
# Builds the game in Release (build/) and starts it in a window; other arguments go to abc-game
# (e.g. ./run.sh --headless --script FILE). Every option is given, so whatever configured build/
# before, this builds what it says: no warnings as errors, no benchmarks, no sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DABC_WERROR=OFF -DABC_SANITIZE=OFF -DABC_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)" --target abc-game
exec ./build/abc-game "$@"
