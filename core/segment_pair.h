// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>

// A pixel of the drawing board: x grows to the right, y downwards.
struct Point
{
    std::int32_t x;
    std::int32_t y;
};

inline bool operator==(Point a, Point b)
{
    return a.x == b.x && a.y == b.y;
}

inline bool operator!=(Point a, Point b)
{
    return !(a == b);
}

// p1-p2 is the first segment, p3-p4 the second.
struct SegmentPair
{
    Point p1, p2, p3, p4;
};

inline bool operator==(const SegmentPair& a, const SegmentPair& b)
{
    return a.p1 == b.p1 && a.p2 == b.p2 && a.p3 == b.p3 && a.p4 == b.p4;
}

inline bool operator!=(const SegmentPair& a, const SegmentPair& b)
{
    return !(a == b);
}

// The ends of a pair, in the order point entry fixes them.
enum class End { P1, P2, P3, P4 };

inline const Point& pointAt(const SegmentPair& pair, End end)
{
    switch (end) {
    case End::P1:
        return pair.p1;
    case End::P2:
        return pair.p2;
    case End::P3:
        return pair.p3;
    default:
        return pair.p4;
    }
}

inline Point& pointAt(SegmentPair& pair, End end)
{
    return const_cast<Point&>(pointAt(std::as_const(pair), end));
}

// 1 for p1 to 4 for p4, as the explanation names the points.
constexpr int pointNumber(End end)
{
    return static_cast<int>(end) + 1;
}

// One cross product of the test: (a - origin) x (b - origin).
struct CrossTerm
{
    End origin;
    End a;
    End b;
};

// d1 = (p3-p1)x(p2-p1) and d2 = (p4-p1)x(p2-p1): where p3 and p4 lie against the line p1p2;
// d3 = (p1-p3)x(p4-p3) and d4 = (p2-p3)x(p4-p3): where p1 and p2 lie against the line p3p4.
inline constexpr std::array<CrossTerm, 4> crossTerms{{
    {End::P1, End::P3, End::P2},
    {End::P1, End::P4, End::P2},
    {End::P3, End::P1, End::P4},
    {End::P3, End::P2, End::P4},
}};

// a.x * b.y - a.y * b.x; exact for any 32-bit components.
std::int64_t crossProduct(Point a, Point b);

// Whether the ranges a1..a2 and b1..b2, each with its ends in either order, share a value.
bool rangesOverlap(std::int32_t a1, std::int32_t a2, std::int32_t b1, std::int32_t b2);

// d1 * d2 <= 0: p3 and p4 are not strictly on one side of line p1p2.
bool firstInequality(const SegmentPair& pair);
// d3 * d4 <= 0: p1 and p2 are not strictly on one side of line p3p4.
bool secondInequality(const SegmentPair& pair);
// The bounding rectangles of the two segments share at least one point.
bool rectanglesCross(const SegmentPair& pair);
// Whether the two segments share a point.
bool CrossingTest(const SegmentPair& pair);

std::string formatPairText(Point a, Point b);
std::string verdictText(const SegmentPair& pair);
