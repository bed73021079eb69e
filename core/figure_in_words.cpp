// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure_in_words.h"

#include "exact_cross.h"

#include <algorithm>

namespace {

std::string at(Point p)
{
    return "x " + std::to_string(p.x) + ", y " + std::to_string(p.y);
}

std::string range(std::int32_t a, std::int32_t b)
{
    return std::to_string(std::min(a, b)) + " to " + std::to_string(std::max(a, b));
}

std::string rectangleName(const char* segment, Point a, Point b)
{
    return std::string(segment) + " segment's bounding rectangle, x " + range(a.x, b.x) + ", y " +
           range(a.y, b.y);
}

} // namespace

std::string sidesInWords(const SegmentPair& pair, int inequality)
{
    const std::size_t firstTerm = inequality == 0 ? 0 : 2;
    const char* ends = inequality == 0 ? "p3 and p4" : "p1 and p2";
    const char* line = inequality == 0 ? "p1 and p2" : "p3 and p4";
    const ExactProduct a = exactCross(pair, crossTerms[firstTerm]);
    const ExactProduct b = exactCross(pair, crossTerms[firstTerm + 1]);
    const std::string first = "p" + std::to_string(pointNumber(crossTerms[firstTerm].a));
    const std::string second = "p" + std::to_string(pointNumber(crossTerms[firstTerm + 1].a));
    const std::string through = " the line through " + std::string(line) + ".";
    if (a == 0 && b == 0) {
        return std::string(ends) + " both lie on" + through;
    }
    if (a == 0 || b == 0) {
        return (a == 0 ? first : second) + " lies on" + through;
    }
    if ((a < 0) != (b < 0)) {
        return std::string(ends) + " lie on opposite sides of" + through;
    }
    return std::string(ends) + " lie on the same side of" + through;
}

FigureInWords figureInWords(const SegmentPair& pair, const Explained& explained)
{
    FigureInWords figure;
    figure.parts = {
        {"p1, first segment's first end, " + at(pair.p1), pair.p1, pair.p1},
        {"p2, first segment's second end, " + at(pair.p2), pair.p2, pair.p2},
        {"p3, second segment's first end, " + at(pair.p3), pair.p3, pair.p3},
        {"p4, second segment's second end, " + at(pair.p4), pair.p4, pair.p4},
        {"first segment, from p1 to p2", pair.p1, pair.p2},
        {"second segment, from p3 to p4", pair.p3, pair.p4},
    };
    std::string& words = figure.description;
    words = "Two segments: the first from " + at(pair.p1) + " to " + at(pair.p2) +
            ", the second from " + at(pair.p3) + " to " + at(pair.p4) + ".";
    if (explained.partsShown() >= 1) {
        words += ' ' + sidesInWords(pair, 0);
    }
    if (explained.partsShown() >= 2) {
        words += ' ' + sidesInWords(pair, 1);
    }
    if (explained.partsAnswered() >= 3) { // Step 4 has drawn them
        figure.parts.push_back({rectangleName("first", pair.p1, pair.p2), pair.p1, pair.p2});
        figure.parts.push_back({rectangleName("second", pair.p3, pair.p4), pair.p3, pair.p4});
        words += rectanglesCross(pair) ? " The bounding rectangles overlap."
                                       : " The bounding rectangles do not overlap.";
    }
    if (explained.decidedBy) {
        words += explained.decidedBy == Decision::SegmentsCross ? " The segments cross."
                                                                : " The segments do not cross.";
    }
    return figure;
}
