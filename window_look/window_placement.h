// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;

// The screen's available area in logical pixels that lie whole on it, wherever a window within
// it is put. At a fractional scale Qt rounds the area's size to the nearest logical pixel, which
// can end past the last device pixel: 1366 device pixels at 1.5 are 910.67 logical ones, given as
// 911.
QRect usableArea(const QScreen& screen);

// Where a window's frame goes so that it is whole inside the screen's available area: where it
// is, if it is; else moved the least distance that makes it so, or against the area's top left
// corner where the frame is larger than the area. The frame's top left corner.
QPoint keptInside(const QRect& frame, const QRect& available);

// Where a window of the frame size goes beside another window's frame: to its right, top edges
// level, or to its left where only that side has room; then kept inside the available area.
// Where windows already stand beside it there, below the lowest of them if it fits whole, else
// on the neighbour's other side if that has room.
QPoint placeBeside(const QRect& neighbour, QSize frame, const QRect& available,
                   const QList<QRect>& taken = {});
