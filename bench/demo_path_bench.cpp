// Building demonstration paths from their rows: the longest upper-case path, Y's 437 points
// (target: at most 0.2 ms), and all 26 upper-case paths (target: at most 1 ms).
#include <benchmark/benchmark.h>

#include "tracing/demonstration/path_builder.h"
#include "tracing/upper/upper_demo_rows.h"

namespace {

void BM_BuildLongestUpperPath(benchmark::State& state) {
    const tracing::PathPlan& rowPath = tracing::upperDemoRow(25)->path;
    for (auto _ : state) {
        tracing::BuiltPath built = tracing::buildPath(rowPath);
        benchmark::DoNotOptimize(built.points.data());
    }
}
BENCHMARK(BM_BuildLongestUpperPath)->Unit(benchmark::kMicrosecond);

void BM_BuildAllUpperPaths(benchmark::State& state) {
    for (auto _ : state)
        for (int letter = 1; letter <= 26; ++letter) {
            tracing::BuiltPath built = tracing::buildPath(tracing::upperDemoRow(letter)->path);
            benchmark::DoNotOptimize(built.points.data());
        }
}
BENCHMARK(BM_BuildAllUpperPaths)->Unit(benchmark::kMicrosecond);

}  // namespace
