// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "segment_pair.h"

#include <vector>

// Board pixels: columns left to left + width - 1, rows top to top + height - 1.
struct PixelBox
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A straight line between the centres of two board pixels.
struct BoardLine
{
    Point from;
    Point to;
};

// A label to be put beside a dot: its anchor and its size in board pixels.
struct LabelRequest
{
    Point anchor;
    int width = 0;
    int height = 0;
};

// A box for each label, beside its anchor and inside the board, so that no box covers a line, a
// dot or another box wherever the figure leaves room for that among the boxes on every second
// pixel; where it does not, the boxes that cover the fewest of them, as far as a search of a
// millisecond or two finds. Dots are the board's solid three-pixel dots.
std::vector<PixelBox> placeLabels(const std::vector<LabelRequest>& labels,
                                  const std::vector<Point>& dots,
                                  const std::vector<BoardLine>& lines);
