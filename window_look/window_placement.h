// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window's frame goes so that it is whole inside the screen's available area: where it
// is, if it is; else moved the least distance that makes it so, or against the area's top left
// corner where the frame is larger than the area. The frame's top left corner.
QPoint keptInside(const QRect& frame, const QRect& available);

// Where a window of the frame size goes beside another window's frame: to its right, top edges
// level, or to its left where only that side has room; then kept inside the available area.
QPoint placeBeside(const QRect& neighbour, QSize frame, const QRect& available);
