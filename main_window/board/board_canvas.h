// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board_figure.h"
#include "segment_pair.h"

#include <QColor>
#include <QImage>
#include <QRect>

// The board's picture with the pen and brush that draw on it, and the strokes that drew it: a
// value, so that the board as it stood is kept and given back by copying it.
//
// Rules: clear() drops the picture and gives a black pen of width 1, a solid white brush and the
// current position (0, 0); the next drawing call makes a new white raster. lineTo() leaves its
// end pixel undrawn and moves there; rectangle() fills its inside with the brush and draws its
// border, with a width-1 pen, on columns left and right - 1 and rows top and bottom - 1 of the
// ordered corners, without touching the current position. It sets pixels itself rather than
// through QPainter, whose lines include their end pixel and whose outlines straddle the
// rectangle's edges.
//
// The calls that draw return the board pixels they may have changed.
class BoardCanvas
{
public:
    enum class BrushStyle { Solid, Clear };

    // One pixel per board pixel; null while the picture is cleared.
    const QImage& image() const { return raster; }
    const BoardFigure& figure() const { return strokes; }

    QRect clear();
    void setPenColor(QColor color) { penColor = color; }
    void setPenWidth(int width) { penWidth = width; }
    void setBrushStyle(BrushStyle style) { brushStyle = style; }
    void moveTo(Point p) { position = p; }
    QRect lineTo(Point p);
    QRect rectangle(Point corner1, Point corner2);

private:
    bool makeRasterIfCleared();
    void fill(QRect area, QColor color);
    void stampPenAlong(QRect run);
    QRect around(QRect path) const;
    void record(Stroke::Kind kind, Point from, Point to);

    QImage raster;
    BoardFigure strokes;
    QColor penColor = Qt::black;
    int penWidth = 1;
    BrushStyle brushStyle = BrushStyle::Solid;
    Point position{0, 0};
};
