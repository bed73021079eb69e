// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "label_placement.h"
#include "segment_pair.h"
#include "step_explanation.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The letters of the notes, measured in board pixels.
struct Lettering
{
    std::string family; // of the font, as the system found it
    int pixelSize = 0;
    int ascent = 0;
    int descent = 0;
    std::function<int(const std::string&)> width;
};

// A point's name, and at an inequality the sign of its cross product.
struct NoteLabel
{
    std::string text;
    PixelBox box;
    int baseline = 0; // the row the letters stand on
    std::uint32_t colour = 0;
};

inline bool operator==(const NoteLabel& a, const NoteLabel& b)
{
    return a.text == b.text && a.box.left == b.box.left && a.box.top == b.box.top &&
           a.box.width == b.box.width && a.box.height == b.box.height && a.baseline == b.baseline &&
           a.colour == b.colour;
}

// A vector of an inequality, from its origin to an end point.
struct NoteArrow
{
    Point from;
    Point to;
    std::uint32_t colour = 0;
};

inline bool operator==(const NoteArrow& a, const NoteArrow& b)
{
    return a.from == b.from && a.to == b.to && a.colour == b.colour;
}

// A bounding rectangle of no width or no height, which the board's own drawing leaves out: the
// line it is, from one end of its segment to the other, or the point.
struct NoteLine
{
    Point from;
    Point to;
    std::uint32_t colour = 0;
};

inline bool operator==(const NoteLine& a, const NoteLine& b)
{
    return a.from == b.from && a.to == b.to && a.colour == b.colour;
}

// An arrow's shaft and a flat rectangle's line, in board pixels: thicker than the board's own
// lines, which they lie over.
constexpr double noteLineWidth = 1.5;

// Where an arrow's head lies, in board coordinates, a pixel's centre at its column plus 0.5.
struct ArrowHead
{
    double tipX, tipY;
    double baseX, baseY; // where the shaft ends
    double leftX, leftY;
    double rightX, rightY;
};

// What the board shows over its picture when the user asks for it: the names of the end points
// and, at each inequality, the vectors it is made of and the signs of its cross products.
struct BoardNotes
{
    std::vector<NoteArrow> arrows;
    std::vector<NoteLine> flatRectangles;
    std::vector<NoteLabel> labels;
    std::string fontFamily; // of the labels, which were measured in it
    int pixelSize = 0;

    bool empty() const { return arrows.empty() && flatRectangles.empty() && labels.empty(); }
};

inline bool operator==(const BoardNotes& a, const BoardNotes& b)
{
    return a.arrows == b.arrows && a.flatRectangles == b.flatRectangles && a.labels == b.labels &&
           a.fontFamily == b.fontFamily && a.pixelSize == b.pixelSize;
}

// The notes for the pair as far as the explanation has got. After the first inequality has been
// announced, the vectors from p1 to p2, p3 and p4 in the first segment's red, with the signs of
// d1 at p3 and d2 at p4; after the second, those from p3 to p4, p1 and p2 in the second segment's
// blue, with the signs of d3 at p1 and d4 at p2; once the rectangles are checked, the names only,
// which the rectangles' own colours then explain, with those of no width or no height drawn as
// lines. Arrows of no length are left out.
BoardNotes boardNotes(const SegmentPair& pair, const Explained& explained,
                      const Lettering& lettering);

ArrowHead arrowHead(const NoteArrow& arrow);
