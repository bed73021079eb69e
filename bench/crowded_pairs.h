// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "segment_pair.h"

#include <random>
#include <vector>

// Pairs whose four ends all lie within a square of the side at its top left corner, the same on
// every run.
inline std::vector<SegmentPair> pairsWithin(int left, int top, int side, std::size_t count)
{
    std::mt19937 draw(20261219);
    std::uniform_int_distribution<int> x(left, left + side);
    std::uniform_int_distribution<int> y(top, top + side);
    std::vector<SegmentPair> pairs(count);
    for (SegmentPair& pair : pairs) {
        pair = {{x(draw), y(draw)}, {x(draw), y(draw)}, {x(draw), y(draw)}, {x(draw), y(draw)}};
    }
    return pairs;
}
