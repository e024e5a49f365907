#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace bench {

// The median, lowest and highest of a run's samples: on a shared machine one figure says little.
struct Spread {
    double median = 0;
    double low = 0;
    double high = 0;
};

inline Spread spreadOf(std::vector<double> samples) {
    if (samples.empty()) return {};
    std::sort(samples.begin(), samples.end());
    return {samples[samples.size() / 2], samples.front(), samples.back()};
}

// Reports a spread as the counters NAMEMedianMs, NAMELowMs and NAMEHighMs.
inline void reportMs(benchmark::State& state, const std::string& name, const Spread& spread) {
    state.counters[name + "MedianMs"] = spread.median;
    state.counters[name + "LowMs"] = spread.low;
    state.counters[name + "HighMs"] = spread.high;
}

}  // namespace bench
