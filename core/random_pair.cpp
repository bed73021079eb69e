// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "random_pair.h"

#include <chrono>
#include <random>

namespace {

Point randomPoint(const UniformDraw& draw)
{
    // Each coordinate is drawn in its own statement, x first, so a given sequence of draws yields
    // the same pair.
    const std::int32_t x = draw(randomXMin, randomXMax);
    const std::int32_t y = draw(randomYMin, randomYMax);
    return {x, y};
}

} // namespace

SegmentPair randomPair(const UniformDraw& draw)
{
    SegmentPair pair{};
    pair.p1 = randomPoint(draw);
    pair.p2 = randomPoint(draw);
    pair.p3 = randomPoint(draw);
    pair.p4 = randomPoint(draw);
    return pair;
}

SegmentPair clockSeededRandomPair()
{
    const auto ticks = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    // The seed takes both 32-bit halves of the count: 0x100000002 gives 2, then 1.
    std::seed_seq seed{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
    std::mt19937 engine(seed);
    // Captured by reference, so that all eight draws advance one engine, which outlives the call.
    return randomPair([&engine](std::int32_t low, std::int32_t high) {
        return std::uniform_int_distribution<std::int32_t>(low, high)(engine);
    });
}
