// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board_canvas.h"

#include "board_colours.h"
#include "board_size.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

const QRect wholeBoard(0, 0, boardWidth, boardHeight);

} // namespace

QRect BoardCanvas::clear()
{
    *this = BoardCanvas();
    return wholeBoard;
}

QRect BoardCanvas::lineTo(Point p)
{
    const bool madeRaster = makeRasterIfCleared();
    const Point start = position;
    // Bresenham's walk from the current position, stopping one pixel short of p.
    const std::int64_t dx = std::abs(std::int64_t{p.x} - position.x);
    const std::int64_t dy = -std::abs(std::int64_t{p.y} - position.y);
    const int stepX = position.x < p.x ? 1 : -1;
    const int stepY = position.y < p.y ? 1 : -1;
    std::int64_t error = dx + dy;
    std::int64_t x = position.x;
    std::int64_t y = position.y;
    while (x != p.x || y != p.y) {
        stampPenAlong(QRect(static_cast<int>(x), static_cast<int>(y), 1, 1));
        const std::int64_t doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            x += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            y += stepY;
        }
    }
    record(Stroke::Kind::Line, start, p);
    position = p;
    if (madeRaster) {
        return wholeBoard;
    }
    return around(QRect(QPoint(std::min(start.x, p.x), std::min(start.y, p.y)),
                        QPoint(std::max(start.x, p.x), std::max(start.y, p.y))));
}

QRect BoardCanvas::rectangle(Point corner1, Point corner2)
{
    const bool madeRaster = makeRasterIfCleared();
    const QRect changedByRaster = madeRaster ? wholeBoard : QRect();
    const int left = std::min(corner1.x, corner2.x);
    const int right = std::max(corner1.x, corner2.x) - 1;
    const int top = std::min(corner1.y, corner2.y);
    const int bottom = std::max(corner1.y, corner2.y) - 1;
    if (right < left || bottom < top) {
        return changedByRaster;
    }
    if (brushStyle == BrushStyle::Solid && !madeRaster) { // a new raster is the background
        fill(QRect(QPoint(left + 1, top + 1), QPoint(right - 1, bottom - 1)),
             QColor::fromRgb(boardBackgroundColour));
    }
    stampPenAlong(QRect(QPoint(left, top), QPoint(right, top)));
    stampPenAlong(QRect(QPoint(left, bottom), QPoint(right, bottom)));
    stampPenAlong(QRect(QPoint(left, top + 1), QPoint(left, bottom - 1)));
    stampPenAlong(QRect(QPoint(right, top + 1), QPoint(right, bottom - 1)));
    record(Stroke::Kind::Rectangle, corner1, corner2);
    return changedByRaster | around(QRect(QPoint(left, top), QPoint(right, bottom)));
}

// Whether the raster had to be made.
bool BoardCanvas::makeRasterIfCleared()
{
    if (!raster.isNull()) {
        return false;
    }
    raster = QImage(boardWidth, boardHeight, QImage::Format_RGB32);
    raster.fill(QColor::fromRgb(boardBackgroundColour));
    return true;
}

void BoardCanvas::fill(QRect area, QColor color)
{
    const QRect clipped = area.intersected(raster.rect());
    if (clipped.isEmpty()) {
        return;
    }
    // The first row filled, and copied to the others, which is many times quicker for a large
    // area such as the cleared board's.
    auto* first = reinterpret_cast<QRgb*>(raster.scanLine(clipped.top())) + clipped.left();
    std::fill_n(first, clipped.width(), color.rgb());
    const auto bytes = static_cast<std::size_t>(clipped.width()) * sizeof(QRgb);
    for (int y = clipped.top() + 1; y <= clipped.bottom(); ++y) {
        std::memcpy(reinterpret_cast<QRgb*>(raster.scanLine(y)) + clipped.left(), first, bytes);
    }
}

// The pen's square, as wide as the pen around each pixel, swept along a horizontal or vertical
// run of pixels.
void BoardCanvas::stampPenAlong(QRect run)
{
    if (run.isEmpty()) {
        return;
    }
    const int before = (penWidth - 1) / 2;
    const int after = penWidth - 1 - before;
    fill(run.adjusted(-before, -before, after, after), penColor);
}

// The pixels that a path drawn with the current pen can have touched.
QRect BoardCanvas::around(QRect path) const
{
    const int margin = penWidth / 2 + 1;
    return path.adjusted(-margin, -margin, margin, margin).intersected(wholeBoard);
}

void BoardCanvas::record(Stroke::Kind kind, Point from, Point to)
{
    if (kind == Stroke::Kind::Line && from == to) {
        return; // a line to where it starts sets no pixel
    }
    strokes.push_back({kind, from, to, penColor.rgb() & 0xffffffu, penWidth,
                       kind == Stroke::Kind::Rectangle && brushStyle == BrushStyle::Solid});
}
