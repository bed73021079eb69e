// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "segment_pair.h"

#include <cstdint>

// Calls check on every pair whose four ends lie on a side x side grid of points `spacing` apart,
// starting at (offset, offset); stops at the first pair that check rejects and returns false.
template <class Check>
bool everyPairOnGrid(int side, std::int64_t spacing, std::int64_t offset, Check check)
{
    const int points = side * side;
    const auto coordinate = [&](int step) {
        return static_cast<std::int32_t>(offset + spacing * step);
    };
    const auto point = [&](int index) {
        return Point{coordinate(index % side), coordinate(index / side)};
    };
    for (int a = 0; a < points; ++a) {
        for (int b = 0; b < points; ++b) {
            for (int c = 0; c < points; ++c) {
                for (int d = 0; d < points; ++d) {
                    if (!check(SegmentPair{point(a), point(b), point(c), point(d)})) {
                        return false;
                    }
                }
            }
        }
    }
    return true;
}
