// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board_notes.h"
#include "figure_caption.h"
#include "segment_pair.h"

#include <cstdint>
#include <string>
#include <vector>

// One drawing operation of the board, as it was drawn, so that the picture can be given again at
// any size.
struct Stroke
{
    enum class Kind { Line, Rectangle };

    Kind kind = Kind::Line;
    Point from{0, 0};         // a line from here, or a rectangle's first corner
    Point to{0, 0};           // to here, or its opposite corner
    std::uint32_t colour = 0; // 0xRRGGBB
    int penWidth = 1;
    bool filled = false; // a rectangle whose inside the white brush filled
};

// What the board shows since it was last cleared, in drawing order.
using BoardFigure = std::vector<Stroke>;

// The figure as an SVG picture in board pixels, one unit a pixel, on the white board: each line
// and border along the middle of the pixels the board sets for it, as wide as its pen; the notes
// over it, as the board shows them; the caption as the picture's title and description.
std::string figureSvg(const BoardFigure& figure, const BoardNotes& notes,
                      const FigureCaption& caption);
