// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board_notes.h"

#include "board_colours.h"
#include "board_size.h"
#include "exact_cross.h"

#include <array>
#include <cmath>

namespace {

constexpr double headLength = 7;
constexpr double headHalfWidth = 3;
constexpr double dotClearance = 2; // from a dot's centre to just outside it

constexpr std::array<End, 4> ends{End::P1, End::P2, End::P3, End::P4};

std::string pointName(End end)
{
    return "p" + std::to_string(pointNumber(end));
}

// "p3: d1 < 0"
std::string signedName(End end, std::size_t term, ExactProduct cross)
{
    const char* sign = cross < 0 ? " < 0" : cross > 0 ? " > 0" : " = 0";
    // Terms are indexed from 0 but named from d1, so term 2 reads d3.
    return pointName(end) + ": d" + std::to_string(term + 1) + sign;
}

// An inequality's two cross terms: where term.a lies against the line from term.origin to
// term.b. Its vectors are those from the origin to the other three ends.
struct Inequality
{
    // An index into crossTerms; the inequality's second term is the entry right after it.
    std::size_t firstTerm;
    std::uint32_t colour;
};

std::optional<Inequality> inequalityShown(const Explained& explained)
{
    // Follows the parts asked, not those answered, so the arrows appear with the question. Before
    // the first part and from the third on there is no inequality to show, and the points keep
    // their plain names.
    switch (explained.partsAsked()) {
    case 1:
        return Inequality{0, firstSegmentColour};
    case 2:
        return Inequality{2, secondSegmentColour};
    default:
        return std::nullopt;
    }
}

} // namespace

BoardNotes boardNotes(const SegmentPair& pair, const Explained& explained,
                      const Lettering& lettering)
{
    BoardNotes notes;
    notes.fontFamily = lettering.family;
    notes.pixelSize = lettering.pixelSize;
    std::array<std::string, 4> texts;
    std::array<std::uint32_t, 4> colours{};
    for (const End end : ends) {
        // Each point starts with its bare name in black; an inequality below replaces the text and
        // colour of two of them.
        texts[pointNumber(end) - 1] = pointName(end);
        colours[pointNumber(end) - 1] = segmentColour;
    }
    if (const std::optional<Inequality> inequality = inequalityShown(explained)) {
        const CrossTerm first = crossTerms[inequality->firstTerm];
        // Both terms share their origin and b, so three vectors serve the two products: for the
        // first inequality, from p1 to p2, p3 and p4.
        for (const End end : {first.b, first.a, crossTerms[inequality->firstTerm + 1].a}) {
            // An end that coincides with the origin gets no arrow, because arrowHead divides by
            // the arrow's length.
            if (const NoteArrow arrow{pointAt(pair, first.origin), pointAt(pair, end),
                                      inequality->colour};
                arrow.from.x != arrow.to.x || arrow.from.y != arrow.to.y) {
                notes.arrows.push_back(arrow);
            }
        }
        for (const std::size_t term : {inequality->firstTerm, inequality->firstTerm + 1}) {
            if (explained.partsShown() < explained.partsAsked()) {
                break; // the signs wait for the learner's answer
            }
            const std::size_t index = pointNumber(crossTerms[term].a) - 1;
            texts[index] = signedName(crossTerms[term].a, term, exactCross(pair, crossTerms[term]));
            colours[index] = inequality->colour;
        }
    }

    if (explained.partsAnswered() == 3) {
        for (const NoteLine segment : {NoteLine{pair.p1, pair.p2, firstSegmentColour},
                                       NoteLine{pair.p3, pair.p4, secondSegmentColour}}) {
            // One shared coordinate makes the rectangle flat. A segment that is a single point
            // shares both, and is still added once.
            if (segment.from.x == segment.to.x || segment.from.y == segment.to.y) {
                notes.flatRectangles.push_back(segment);
            }
        }
    }

    std::vector<LabelRequest> requests;
    std::vector<Point> dots;
    for (const End end : ends) {
        const std::size_t index = pointNumber(end) - 1;
        // The width is that of the final text, sign included, so the signs must be set before the
        // boxes are requested.
        requests.push_back({pointAt(pair, end), lettering.width(texts[index]),
                            lettering.ascent + lettering.descent});
        dots.push_back(pointAt(pair, end));
    }
    std::vector<BoardLine> lines{{pair.p1, pair.p2}, {pair.p3, pair.p4}};
    for (const NoteArrow& arrow : notes.arrows) {
        lines.push_back({arrow.from, arrow.to});
        // The head's three sides, between the pixels that hold its corners.
        const ArrowHead head = arrowHead(arrow);
        const Point tip = boardPixelUnder(head.tipX, head.tipY);
        const Point left = boardPixelUnder(head.leftX, head.leftY);
        const Point right = boardPixelUnder(head.rightX, head.rightY);
        lines.insert(lines.end(), {{left, right}, {left, tip}, {right, tip}});
    }
    // The loop below pairs box, text and colour by index. It relies on the boxes coming back in
    // the order of the requests, which is p1 to p4.
    const std::vector<PixelBox> boxes = placeLabels(requests, dots, lines);
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        notes.labels.push_back(
            {texts[index], boxes[index], boxes[index].top + lettering.ascent, colours[index]});
    }
    return notes;
}

ArrowHead arrowHead(const NoteArrow& arrow)
{
    // The length must not be zero. For an arrow from (10, 10) to (30, 10) it is 20, so the tip is
    // drawn back by 2 to (28.5, 10.5), the base lies 7 behind it at (21.5, 10.5), and the head's
    // corners lie 3 to either side, at y 13.5 and 7.5.
    const double dx = arrow.to.x - arrow.from.x;
    const double dy = arrow.to.y - arrow.from.y;
    const double length = std::hypot(dx, dy);
    // The tip touches the end's dot rather than hiding it, where the arrow is long enough.
    const double shortBy = length > 4 * dotClearance ? dotClearance / length : 0;
    const double tipX = arrow.to.x + 0.5 - dx * shortBy;
    const double tipY = arrow.to.y + 0.5 - dy * shortBy;
    // A head no longer than half the arrow, so that a short one still shows its shaft.
    const double back = std::min(headLength, length / 2) / length;
    // Like back, a fraction of the arrow's length, so that multiplying it by dx or dy gives
    // pixels. At length 8 the half width shrinks from 3 to 2.
    const double side = std::min(headHalfWidth, length / 4) / length;
    const double baseX = tipX - dx * back;
    const double baseY = tipY - dy * back;
    // (-dy, dx) is the arrow's direction turned by a right angle, which puts the two corners at
    // equal distances from the base.
    return {tipX,
            tipY,
            baseX,
            baseY,
            baseX - dy * side,
            baseY + dx * side,
            baseX + dy * side,
            baseY - dx * side};
}
