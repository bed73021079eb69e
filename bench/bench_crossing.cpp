// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "random_pair.h"
#include "segment_pair.h"

#include <benchmark/benchmark.h>
#include <limits>
#include <random>
#include <vector>

namespace {

// 2^10 pairs fit the caches and let the branch predictor learn their answers; 2^20 random pairs
// do neither, as a pair a user defines does not.
std::vector<SegmentPair> pairsBetween(std::int32_t low, std::int32_t high, std::size_t count)
{
    std::mt19937 engine(12345);
    std::uniform_int_distribution<std::int32_t> coordinate(low, high);
    std::vector<SegmentPair> pairs(count);
    for (SegmentPair& pair : pairs) {
        pair = randomPair([&](std::int32_t, std::int32_t) { return coordinate(engine); });
    }
    return pairs;
}

void measure(benchmark::State& state, const std::vector<SegmentPair>& pairs)
{
    const std::size_t mask = pairs.size() - 1; // a power of two: no division in the loop
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CrossingTest(pairs[next]));
        next = (next + 1) & mask;
    }
}

void CrossingTestOnBoardPairs(benchmark::State& state)
{
    measure(state, pairsBetween(0, 360, std::size_t{1} << state.range(0)));
}

void CrossingTestOnFullRangePairs(benchmark::State& state)
{
    measure(state, pairsBetween(std::numeric_limits<std::int32_t>::min(),
                                std::numeric_limits<std::int32_t>::max(),
                                std::size_t{1} << state.range(0)));
}

} // namespace

BENCHMARK(CrossingTestOnBoardPairs)->Arg(10)->Arg(20)->Unit(benchmark::kNanosecond);
BENCHMARK(CrossingTestOnFullRangePairs)->Arg(10)->Arg(20)->Unit(benchmark::kNanosecond);
BENCHMARK_MAIN();
