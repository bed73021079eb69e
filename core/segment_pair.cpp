#include "segment_pair.h"

#include <algorithm>

namespace {

// Differences of 32-bit coordinates need 33 bits and their cross products up to 67,
// so the inequalities are decided in 128-bit arithmetic, where nothing can overflow.
__extension__ typedef __int128 Wide;

int sign(Wide value)
{
    return (value > 0) - (value < 0);
}

// (a - origin) x (b - origin)
Wide crossFrom(Point origin, Point a, Point b)
{
    const Wide ax = Wide{a.x} - origin.x;
    const Wide ay = Wide{a.y} - origin.y;
    const Wide bx = Wide{b.x} - origin.x;
    const Wide by = Wide{b.y} - origin.y;
    return ax * by - ay * bx;
}

// d1 * d2 <= 0, decided from the signs so that the product itself is never formed.
bool productNotPositive(Wide d1, Wide d2)
{
    return sign(d1) * sign(d2) <= 0;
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
    return productNotPositive(crossFrom(pair.p1, pair.p3, pair.p2),
                              crossFrom(pair.p1, pair.p4, pair.p2));
}

bool secondInequality(const SegmentPair& pair)
{
    return productNotPositive(crossFrom(pair.p3, pair.p1, pair.p4),
                              crossFrom(pair.p3, pair.p2, pair.p4));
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
    return firstInequality(pair) && secondInequality(pair) && rectanglesCross(pair);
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
