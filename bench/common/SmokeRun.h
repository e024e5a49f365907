#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace bench {

// The iteration count of a benchmark that fixes its own: one under the smoke run
// (TOLVANE_BENCH_SMOKE set, see scripts/bench-smoke), which only proves that every benchmark
// still runs and prints its figures.
inline benchmark::IterationCount iterations(benchmark::IterationCount wanted) {
    return std::getenv("TOLVANE_BENCH_SMOKE") ? 1 : wanted;
}

}  // namespace bench
