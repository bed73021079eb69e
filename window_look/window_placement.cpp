// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_placement.h"

#include <algorithm>

namespace {

constexpr int gap = 8; // between the two frames

// The least move along one axis that puts the span first..first + length - 1 inside the area's.
int inside(int first, int length, int areaFirst, int areaLength)
{
    return std::max(areaFirst, std::min(first, areaFirst + areaLength - length));
}

} // namespace

QPoint keptInside(const QRect& frame, const QRect& available)
{
    return {inside(frame.left(), frame.width(), available.left(), available.width()),
            inside(frame.top(), frame.height(), available.top(), available.height())};
}

QPoint placeBeside(const QRect& neighbour, QSize frame, const QRect& available)
{
    int x = neighbour.right() + 1 + gap;
    const int onTheLeft = neighbour.left() - gap - frame.width();
    if (x + frame.width() > available.right() + 1 && onTheLeft >= available.left()) {
        x = onTheLeft;
    }
    return keptInside({QPoint(x, neighbour.top()), frame}, available);
}
