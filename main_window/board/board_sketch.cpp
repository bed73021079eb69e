// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board_sketch.h"

#include <QPainter>

// Paints each sketch as four filled strips instead of a stroked outline, in list order, so a later
// sketch covers an earlier one where they cross.
void paintSketches(QPainter& painter, const std::vector<BoardSketch>& sketches)
{
    for (const BoardSketch& sketch : sketches) {
        const BoardRectangle& r = sketch.rectangle;
        // Both edges belong to the rectangle: left 3 and right 7 give a width of 5, and equal
        // edges give 1.
        const int width = r.right - r.left + 1;
        const int height = r.bottom - r.top + 1;
        painter.fillRect(QRect(r.left, r.top, width, 1), sketch.colour);
        painter.fillRect(QRect(r.left, r.bottom, width, 1), sketch.colour);
        painter.fillRect(QRect(r.left, r.top, 1, height), sketch.colour);
        painter.fillRect(QRect(r.right, r.top, 1, height), sketch.colour);
    }
}
