// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board_rectangle.h"
#include "board_size.h"

#include <algorithm>

// A rectangle that the learner draws on the board from corner to corner: with the mouse, a press
// puts both corners and the drag moves the second; from the keys, a corner is chosen and moved by
// steps. Every corner is kept on the board.
class RectangleSketch
{
public:
    explicit RectangleSketch(Point start) : corners{keptOnBoard(start), keptOnBoard(start)} {}

    void pressAt(Point at)
    {
        corners[0] = corners[1] = keptOnBoard(at);
        chosen = 1;
    }
    void dragTo(Point at) { corners[1] = keptOnBoard(at); }
    // 0 or 1: the corner that the keys move.
    void choose(int corner) { chosen = corner; }
    void moveChosenBy(Point step)
    {
        corners[chosen] = keptOnBoard({corners[chosen].x + step.x, corners[chosen].y + step.y});
    }

    int chosenCorner() const { return chosen; }
    Point corner(int index) const { return corners[index]; }
    BoardRectangle rectangle() const { return rectangleBetween(corners[0], corners[1]); }

private:
    static Point keptOnBoard(Point p)
    {
        return {std::clamp(p.x, 0, boardWidth - 1), std::clamp(p.y, 0, boardHeight - 1)};
    }

    Point corners[2];
    int chosen = 0;
};
