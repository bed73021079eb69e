// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

// A pixel of the drawing board: x grows to the right, y downwards.
struct Point
{
    std::int32_t x;
    std::int32_t y;
};

// p1-p2 is the first segment, p3-p4 the second.
struct SegmentPair
{
    Point p1, p2, p3, p4;
};

// a.x * b.y - a.y * b.x; exact for any 32-bit components.
std::int64_t crossProduct(Point a, Point b);

// Differences of 32-bit coordinates need 33 bits and their cross products up to 67.
__extension__ typedef __int128 ExactProduct;
// (a - origin) x (b - origin), exact for any 32-bit coordinates.
ExactProduct exactCrossFrom(Point origin, Point a, Point b);

// Whether the ranges a1..a2 and b1..b2, each with its ends in either order, share a value.
bool rangesOverlap(std::int32_t a1, std::int32_t a2, std::int32_t b1, std::int32_t b2);

// (p3-p1)x(p2-p1) * (p4-p1)x(p2-p1) <= 0: p3 and p4 are not strictly on one side of line p1p2.
bool firstInequality(const SegmentPair& pair);
// (p1-p3)x(p4-p3) * (p2-p3)x(p4-p3) <= 0: p1 and p2 are not strictly on one side of line p3p4.
bool secondInequality(const SegmentPair& pair);
// The bounding rectangles of the two segments share at least one point.
bool rectanglesCross(const SegmentPair& pair);
// Whether the two segments share a point.
bool CrossingTest(const SegmentPair& pair);

std::string formatPairText(Point a, Point b);
std::string verdictText(const SegmentPair& pair);
