// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reference_crossing.h"

#include <algorithm>

namespace {

__extension__ typedef __int128 Exact;

// 1, 0 or -1: c lies left of, on, or right of the directed line a -> b.
int orientation(Point a, Point b, Point c)
{
    const Exact value =
        (Exact{b.x} - a.x) * (Exact{c.y} - a.y) - (Exact{b.y} - a.y) * (Exact{c.x} - a.x);
    return (value > 0) - (value < 0);
}

// For c on the line through a and b: whether its projection lies on the segment a-b.
bool onSegment(Point a, Point b, Point c)
{
    return std::min(a.x, b.x) <= c.x && c.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= c.y &&
           c.y <= std::max(a.y, b.y);
}

} // namespace

bool referenceStrictlyOnOneSide(Point a, Point b, Point c, Point d)
{
    return orientation(a, b, c) * orientation(a, b, d) > 0;
}

bool referenceSegmentsShareAPoint(const SegmentPair& pair)
{
    const int d1 = orientation(pair.p3, pair.p4, pair.p1);
    const int d2 = orientation(pair.p3, pair.p4, pair.p2);
    const int d3 = orientation(pair.p1, pair.p2, pair.p3);
    const int d4 = orientation(pair.p1, pair.p2, pair.p4);

    if (d1 * d2 < 0 && d3 * d4 < 0) {
        return true;
    }
    return (d1 == 0 && onSegment(pair.p3, pair.p4, pair.p1)) ||
           (d2 == 0 && onSegment(pair.p3, pair.p4, pair.p2)) ||
           (d3 == 0 && onSegment(pair.p1, pair.p2, pair.p3)) ||
           (d4 == 0 && onSegment(pair.p1, pair.p2, pair.p4));
}
