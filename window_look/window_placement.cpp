// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_placement.h"

#include <QScreen>
#include <algorithm>
#include <cmath>

namespace {

constexpr int gap = 8; // between the two frames

// The least move along one axis that puts the span first..first + length - 1 inside the area's.
int inside(int first, int length, int areaFirst, int areaLength)
{
    return std::max(areaFirst, std::min(first, areaFirst + areaLength - length));
}

} // namespace

QRect usableArea(const QScreen& screen)
{
    const QRect area = screen.availableGeometry();
    const qreal scale = screen.devicePixelRatio();
    if (scale == std::floor(scale)) {
        return area;
    }
    // The fewest device pixels that Qt's rounding allows for the length, and the whole logical
    // pixels within them, less one device pixel: a window's position and its size are each
    // rounded to device pixels, which together can take one more.
    const auto whole = [scale](int logical) {
        return static_cast<int>(std::floor((std::ceil((logical - 0.5) * scale) - 1) / scale));
    };
    return {area.topLeft(), QSize(whole(area.width()), whole(area.height()))};
}

QPoint keptInside(const QRect& frame, const QRect& available)
{
    return {inside(frame.left(), frame.width(), available.left(), available.width()),
            inside(frame.top(), frame.height(), available.top(), available.height())};
}

QPoint placeBeside(const QRect& neighbour, QSize frame, const QRect& available,
                   const QList<QRect>& taken)
{
    const int onTheRight = neighbour.right() + 1 + gap;
    const int onTheLeft = neighbour.left() - gap - frame.width();
    const bool rightFits = onTheRight + frame.width() <= available.right() + 1;
    const bool leftFits = onTheLeft >= available.left();
    const int x = !rightFits && leftFits ? onTheLeft : onTheRight;
    const QRect placed(keptInside({QPoint(x, neighbour.top()), frame}, available), frame);
    const auto overlaps = [&taken](const QRect& rect) {
        return std::any_of(taken.begin(), taken.end(),
                           [&rect](const QRect& other) { return other.intersects(rect); });
    };
    if (!overlaps(placed)) {
        return placed.topLeft();
    }
    // Below the windows already there, top edges apart by the gap.
    int below = placed.top();
    for (const QRect& other : taken) {
        if (other.intersects(
                QRect(placed.left(), available.top(), frame.width(), available.height()))) {
            below = std::max(below, other.bottom() + 1 + gap);
        }
    }
    const QRect stacked(QPoint(placed.left(), below), frame);
    if (stacked.bottom() <= available.bottom() && !overlaps(stacked)) {
        return stacked.topLeft();
    }
    const int otherSide = x == onTheRight ? onTheLeft : onTheRight;
    const QRect opposite(keptInside({QPoint(otherSide, neighbour.top()), frame}, available), frame);
    return overlaps(opposite) || opposite.intersects(neighbour) ? placed.topLeft()
                                                                : opposite.topLeft();
}
