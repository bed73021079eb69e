// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "segment_pair.h"

#include "exact_cross.h"
#include "translation.h"

#include <algorithm>

namespace {

// The general case is decided in 128-bit arithmetic. Coordinates below 2^30 in magnitude, which
// covers every board, keep each difference within 32 bits, so that crossProduct is exact and
// faster there.
bool differencesFit(const SegmentPair& pair)
{
    constexpr std::int32_t limit = std::int32_t{1} << 30;
    const auto small = [](Point p) {
        return (p.x >= -limit) & (p.x < limit) & (p.y >= -limit) & (p.y < limit);
    };
    return small(pair.p1) & small(pair.p2) & small(pair.p3) & small(pair.p4);
}

// The term's cross product, for coordinates whose differences fit in 32 bits.
std::int64_t boardCross(const SegmentPair& pair, CrossTerm term)
{
    const Point origin = pointAt(pair, term.origin);
    const Point a = pointAt(pair, term.a);
    const Point b = pointAt(pair, term.b);
    return crossProduct({a.x - origin.x, a.y - origin.y}, {b.x - origin.x, b.y - origin.y});
}

// d1 * d2 <= 0, decided from the signs so that the product itself is never formed: a zero
// factor, or factors of opposite signs.
template <class Int> bool productNotPositive(Int d1, Int d2)
{
    return ((d1 ^ d2) < 0) | (d1 == 0) | (d2 == 0);
}

// The first inequality is made of d1 and d2, the second of d3 and d4.
constexpr std::size_t firstInequalityTerms = 0;
constexpr std::size_t secondInequalityTerms = 2;

// The terms are constants, so that each cross product is worked out from the points it names
// without looking them up.
template <std::size_t first, class Cross> bool inequality(const SegmentPair& pair, Cross cross)
{
    constexpr CrossTerm d1 = crossTerms[first];
    constexpr CrossTerm d2 = crossTerms[first + 1];
    return productNotPositive(cross(pair, d1), cross(pair, d2));
}

// The inequality of the two terms from first on, in the cheaper arithmetic wherever it is exact.
template <std::size_t first> bool inequalityHolds(const SegmentPair& pair)
{
    return differencesFit(pair) ? inequality<first>(pair, boardCross)
                                : inequality<first>(pair, exactCross);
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

ExactProduct exactCross(const SegmentPair& pair, CrossTerm term)
{
    const Point origin = pointAt(pair, term.origin);
    const Point a = pointAt(pair, term.a);
    const Point b = pointAt(pair, term.b);
    const ExactProduct ax = ExactProduct{a.x} - origin.x;
    const ExactProduct ay = ExactProduct{a.y} - origin.y;
    const ExactProduct bx = ExactProduct{b.x} - origin.x;
    const ExactProduct by = ExactProduct{b.y} - origin.y;
    return ax * by - ay * bx;
}

bool rangesOverlap(std::int32_t a1, std::int32_t a2, std::int32_t b1, std::int32_t b2)
{
    return std::max(std::min(a1, a2), std::min(b1, b2)) <=
           std::min(std::max(a1, a2), std::max(b1, b2));
}

bool firstInequality(const SegmentPair& pair)
{
    return inequalityHolds<firstInequalityTerms>(pair);
}

bool secondInequality(const SegmentPair& pair)
{
    return inequalityHolds<secondInequalityTerms>(pair);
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
    const auto inequalitiesHold = [&pair](auto cross) {
        return inequality<firstInequalityTerms>(pair, cross) &&
               inequality<secondInequalityTerms>(pair, cross);
    };
    return (differencesFit(pair) ? inequalitiesHold(boardCross) : inequalitiesHold(exactCross)) &&
           rectanglesCross(pair);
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
    //: The verdict, which a screen reader reads, in a label 200 px wide: about 45 characters.
    return CrossingTest(pair) ? translate("Verdict", "Segments are crossing")
                              //: As above.
                              : translate("Verdict", "Segments are not crossing");
}
