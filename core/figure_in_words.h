// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "segment_pair.h"
#include "step_explanation.h"

#include <cstdint>
#include <string>
#include <vector>

// An end by the name the explanation gives it: "p3".
std::string pointName(End end);

// A range of coordinates, the lower first: "100 to 200".
std::string rangeInWords(std::int32_t a, std::int32_t b);

// One thing on the board as a screen reader names it, and where it lies in board pixels: an end at
// a point (from and to alike), a segment between its ends, a rectangle between two corners.
struct FigurePart
{
    std::string name;
    Point from;
    Point to;
};

// The board's figure in words, for a screen reader to walk: the four ends, the two segments and,
// once Step 4 has drawn them, the two bounding rectangles; and a description of the whole that
// follows the explanation, with which side of which line the ends lie on from the step that asks
// it, in words rather than colours.
struct FigureInWords
{
    std::vector<FigurePart> parts;
    std::string description;
};

FigureInWords figureInWords(const SegmentPair& pair, const Explained& explained);

// Where the other segment's two ends lie against the line through a segment, from the signs of
// the inequality's two cross terms: the first inequality's (0), p3 and p4 against the line through
// p1 and p2, or the second's (1). "p3 and p4 lie on opposite sides of the line through p1 and p2."
std::string sidesInWords(const SegmentPair& pair, int inequality);
