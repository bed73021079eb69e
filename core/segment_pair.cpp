#include "segment_pair.h"

#include <algorithm>

namespace {

// Differences of 32-bit coordinates need 33 bits and their cross products up to 67, so the
// general case is decided in 128-bit arithmetic. Coordinates below 2^30 in magnitude, which
// covers every board, keep each cross product below 2^63: there 64 bits are exact and faster.
__extension__ typedef __int128 Wide;

bool fitsIn64Bits(const SegmentPair& pair)
{
    constexpr std::int32_t limit = std::int32_t{1} << 30;
    const auto small = [](Point p) {
        return (p.x >= -limit) & (p.x < limit) & (p.y >= -limit) & (p.y < limit);
    };
    return small(pair.p1) & small(pair.p2) & small(pair.p3) & small(pair.p4);
}

// (a - origin) x (b - origin)
template <class Int> Int crossFrom(Point origin, Point a, Point b)
{
    const Int ax = Int{a.x} - origin.x;
    const Int ay = Int{a.y} - origin.y;
    const Int bx = Int{b.x} - origin.x;
    const Int by = Int{b.y} - origin.y;
    return ax * by - ay * bx;
}

// d1 * d2 <= 0, decided from the signs so that the product itself is never formed: a zero
// factor, or factors of opposite signs.
template <class Int> bool productNotPositive(Int d1, Int d2)
{
    return ((d1 ^ d2) < 0) | (d1 == 0) | (d2 == 0);
}

template <class Int> bool first(const SegmentPair& pair)
{
    return productNotPositive(crossFrom<Int>(pair.p1, pair.p3, pair.p2),
                              crossFrom<Int>(pair.p1, pair.p4, pair.p2));
}

template <class Int> bool second(const SegmentPair& pair)
{
    return productNotPositive(crossFrom<Int>(pair.p3, pair.p1, pair.p4),
                              crossFrom<Int>(pair.p3, pair.p2, pair.p4));
}

bool rangesOverlap(std::int32_t a1, std::int32_t a2, std::int32_t b1, std::int32_t b2)
{
    return std::max(std::min(a1, a2), std::min(b1, b2)) <=
           std::min(std::max(a1, a2), std::max(b1, b2));
}

void appendPoint(std::string& text, Point p)
{
    text += '(';
    text += std::to_string(p.x);
    text += "; ";
    text += std::to_string(p.y);
    text += ')';
}

} // namespace

std::int64_t crossProduct(Point a, Point b)
{
    return std::int64_t{a.x} * b.y - std::int64_t{a.y} * b.x;
}

bool firstInequality(const SegmentPair& pair)
{
    return fitsIn64Bits(pair) ? first<std::int64_t>(pair) : first<Wide>(pair);
}

bool secondInequality(const SegmentPair& pair)
{
    return fitsIn64Bits(pair) ? second<std::int64_t>(pair) : second<Wide>(pair);
}

bool rectanglesCross(const SegmentPair& pair)
{
    return rangesOverlap(pair.p1.x, pair.p2.x, pair.p3.x, pair.p4.x) &&
           rangesOverlap(pair.p1.y, pair.p2.y, pair.p3.y, pair.p4.y);
}

bool CrossingTest(const SegmentPair& pair)
{
    // The rectangles matter only when all four points lie on one line: there the
    // inequalities hold for any two segments, touching or not.
    if (fitsIn64Bits(pair)) {
        return first<std::int64_t>(pair) && second<std::int64_t>(pair) && rectanglesCross(pair);
    }
    return first<Wide>(pair) && second<Wide>(pair) && rectanglesCross(pair);
}

std::string formatPairText(Point a, Point b)
{
    std::string text;
    appendPoint(text, a);
    text += "  ";
    appendPoint(text, b);
    return text;
}

std::string verdictText(const SegmentPair& pair)
{
    return CrossingTest(pair) ? "Segments are crossing" : "Segments are not crossing";
}
