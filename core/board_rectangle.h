// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "segment_pair.h"

#include <algorithm>

// A rectangle of board pixels with its sides included: left <= right, top <= bottom, y growing
// downwards.
struct BoardRectangle
{
    std::int32_t left;
    std::int32_t top;
    std::int32_t right;
    std::int32_t bottom;
};

inline bool operator==(const BoardRectangle& a, const BoardRectangle& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The rectangle that has the two points as opposite corners.
inline BoardRectangle rectangleBetween(Point a, Point b)
{
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The bounding rectangle of the first segment (1) or of the second (2).
inline BoardRectangle boundingRectangle(const SegmentPair& pair, int segment)
{
    return segment == 1 ? rectangleBetween(pair.p1, pair.p2) : rectangleBetween(pair.p3, pair.p4);
}
