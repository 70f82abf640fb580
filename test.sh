#!/usr/bin/env bash
# Builds everything and runs the tests: a Release build (with benchmarks built, not run) and a
# build under AddressSanitizer and UndefinedBehaviorSanitizer, in folders of their own
# (build-test/, build-asan/) and with every option given, so ./run.sh's build/ never changes
# what is tested here, nor this what ./run.sh builds.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
jobs="$(nproc)"
root="$(pwd)"
werror=ON

cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Release -DABC_WERROR=$werror -DABC_SANITIZE=OFF -DABC_BENCH=ON >/dev/null
cmake --build build-test -j"$jobs"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DABC_WERROR=$werror -DABC_SANITIZE=ON -DABC_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs"

status=0
echo "== Release tests"
(cd build-test && ctest --output-on-failure -j"$jobs") || status=1
echo "== Sanitizer tests"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
   LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0" \
   ctest --output-on-failure -j"$jobs" -E 'window') || status=1
# Fuzz targets (clang, build-fuzz/): the checked-in corpus replayed, then each reader for 4000
# inputs from a fixed seed, so that CI tries what a run here tried; longer, open-ended runs are
# scripts/fuzz.sh SECONDS.
echo "== Fuzz targets"
./scripts/fuzz.sh -j "$jobs" -f -r 4000 || status=1
[ $status -eq 0 ] && echo "== All tests passed" || echo "== Some tests FAILED (see above)"
exit $status
