// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure_in_words.h"

#include "exact_cross.h"
#include "translation.h"

#include <algorithm>

namespace {

std::string at(Point p)
{
    //: A point: %1 its x, %2 its y.
    return filledIn(translate("FigureInWords", "x %1, y %2"),
                    {std::to_string(p.x), std::to_string(p.y)});
}

} // namespace

std::string pointName(End end)
{
    return "p" + std::to_string(pointNumber(end));
}

std::string rangeInWords(std::int32_t a, std::int32_t b)
{
    //: A range of coordinates, as "100 to 200".
    return filledIn(translate("FigureInWords", "%1 to %2"),
                    {std::to_string(std::min(a, b)), std::to_string(std::max(a, b))});
}

std::string sidesInWords(const SegmentPair& pair, int inequality)
{
    const std::size_t firstTerm = inequality == 0 ? 0 : 2;
    // The ends asked about, then the two the line goes through.
    const std::string a1 = pointName(crossTerms[firstTerm].a);
    const std::string a2 = pointName(crossTerms[firstTerm + 1].a);
    const std::string l1 = pointName(crossTerms[firstTerm].origin);
    const std::string l2 = pointName(crossTerms[firstTerm].b);
    const ExactProduct a = exactCross(pair, crossTerms[firstTerm]);
    const ExactProduct b = exactCross(pair, crossTerms[firstTerm + 1]);
    if (a == 0 && b == 0) {
        //: %1 to %4 are ends of the segments, as p3 and p4, p1 and p2.
        return filledIn(
            translate("FigureInWords", "%1 and %2 both lie on the line through %3 and %4."),
            {a1, a2, l1, l2});
    }
    if (a == 0 || b == 0) {
        //: %1 to %3 are ends of the segments, as p3, p1 and p2.
        return filledIn(translate("FigureInWords", "%1 lies on the line through %2 and %3."),
                        {a == 0 ? a1 : a2, l1, l2});
    }
    if ((a < 0) != (b < 0)) {
        return filledIn(translate("FigureInWords",
                                  "%1 and %2 lie on opposite sides of the line through %3 and %4."),
                        {a1, a2, l1, l2});
    }
    return filledIn(
        translate("FigureInWords", "%1 and %2 lie on the same side of the line through %3 and %4."),
        {a1, a2, l1, l2});
}

FigureInWords figureInWords(const SegmentPair& pair, const Explained& explained)
{
    FigureInWords figure;
    //: The figure's parts, as a screen reader names them; %1 is the point, as "x 100, y 120".
    figure.parts = {
        {filledIn(translate("FigureInWords", "p1, first segment's first end, %1"), {at(pair.p1)}),
         pair.p1, pair.p1},
        {filledIn(translate("FigureInWords", "p2, first segment's second end, %1"), {at(pair.p2)}),
         pair.p2, pair.p2},
        {filledIn(translate("FigureInWords", "p3, second segment's first end, %1"), {at(pair.p3)}),
         pair.p3, pair.p3},
        {filledIn(translate("FigureInWords", "p4, second segment's second end, %1"), {at(pair.p4)}),
         pair.p4, pair.p4},
        {translate("FigureInWords", "first segment, from p1 to p2"), pair.p1, pair.p2},
        {translate("FigureInWords", "second segment, from p3 to p4"), pair.p3, pair.p4},
    };
    std::string& words = figure.description;
    //: %1 to %4 are the points, as "x 100, y 120".
    words = filledIn(translate("FigureInWords",
                               "Two segments: the first from %1 to %2, the second from %3 to %4."),
                     {at(pair.p1), at(pair.p2), at(pair.p3), at(pair.p4)});
    if (explained.partsShown() >= 1) {
        words += ' ' + sidesInWords(pair, 0);
    }
    if (explained.partsShown() >= 2) {
        words += ' ' + sidesInWords(pair, 1);
    }
    if (explained.partsAnswered() >= 3) { // Step 4 has drawn them
        //: %1 is the x range, %2 the y range, as "100 to 200".
        figure.parts.push_back(
            {filledIn(translate("FigureInWords", "first segment's bounding rectangle, x %1, y %2"),
                      {rangeInWords(pair.p1.x, pair.p2.x), rangeInWords(pair.p1.y, pair.p2.y)}),
             pair.p1, pair.p2});
        figure.parts.push_back(
            {filledIn(translate("FigureInWords", "second segment's bounding rectangle, x %1, y %2"),
                      {rangeInWords(pair.p3.x, pair.p4.x), rangeInWords(pair.p3.y, pair.p4.y)}),
             pair.p3, pair.p4});
        words += ' ';
        words += rectanglesCross(pair)
                     ? translate("FigureInWords", "The bounding rectangles overlap.")
                     : translate("FigureInWords", "The bounding rectangles do not overlap.");
    }
    if (explained.decidedBy) {
        words += ' ';
        words += explained.decidedBy == Decision::SegmentsCross
                     ? translate("FigureInWords", "The segments cross.")
                     : translate("FigureInWords", "The segments do not cross.");
    }
    return figure;
}
