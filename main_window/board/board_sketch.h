// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board_rectangle.h"

#include <QColor>
#include <vector>

class QPainter;

// A rectangle that the learner draws on the board, in its segment's colour.
struct BoardSketch
{
    BoardRectangle rectangle;
    QColor colour;
};

inline bool operator==(const BoardSketch& a, const BoardSketch& b)
{
    return a.rectangle == b.rectangle && a.colour == b.colour;
}

// Draws the sketches with a painter whose coordinates are board pixels: each side one board pixel
// wide, covering its own pixels at any density; a rectangle of no size is the one pixel of its
// corners.
void paintSketches(QPainter& painter, const std::vector<BoardSketch>& sketches);
