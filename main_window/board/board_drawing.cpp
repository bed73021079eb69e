// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board_drawing.h"

#include "board.h"
#include "board_colours.h"
#include "board_size.h"

// Composes the board's figures from pen moves, lines and rectangles. Pen width, colour and brush
// stay set on the board between calls, so the drawing routines widen the pen for dots and put it
// back to 1 afterwards.
void drawMarker(Board& board, Point p)
{
    // With the canvas's rectangle rule and a pen of 3, p = (10, 10) gives a border on columns 9
    // and 10, widened to a square from 8 to 11.
    board.rectangle({p.x - 1, p.y - 1}, {p.x + 1, p.y + 1});
}

void resetBoard(Board& board)
{
    board.clear();
    board.setPenWidth(1);
    board.rectangle({1, 1}, {boardWidth - 1, boardHeight - 1});
}

void resetBoardForEntry(Board& board)
{
    board.clear();
    board.setPenWidth(1);
    board.rectangle({2, 2}, {boardWidth, boardHeight});
}

void drawPair(Board& board, const SegmentPair& pair)
{
    board.moveTo(pair.p1);
    board.lineTo(pair.p2);
    board.moveTo(pair.p3);
    board.lineTo(pair.p4);
    // The dots come after both lines, and so cover the end pixels that lineTo leaves undrawn.
    board.setPenWidth(3);
    drawMarker(board, pair.p4);
    drawMarker(board, pair.p1);
    drawMarker(board, pair.p2);
    drawMarker(board, pair.p3);
    board.setPenWidth(1);
}

void drawFixedEnd(Board& board, Point end, bool joinsSegment)
{
    if (joinsSegment) {
        board.lineTo(end);
    } else {
        board.moveTo(end);
    }
    board.setPenWidth(3);
    drawMarker(board, end);
    board.setPenWidth(1);
}

void drawBoundingRectangles(Board& board, const SegmentPair& pair)
{
    board.setPenColor(QColor::fromRgb(firstSegmentColour));
    // Without the clear brush each rectangle would paint its inside over the segments. A
    // horizontal or vertical segment has no rows or columns between its corners, so nothing is
    // drawn for it.
    board.setBrushStyle(Board::BrushStyle::Clear);
    board.rectangle(pair.p1, pair.p2);
    board.setPenColor(QColor::fromRgb(secondSegmentColour));
    board.rectangle(pair.p3, pair.p4);
    board.setBrushStyle(Board::BrushStyle::Solid);
}
