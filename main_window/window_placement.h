// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window of the frame size goes beside another window's frame: to its right, top edges
// level, or to its left where only that side has room; then moved the least distance that puts
// it whole inside the screen's available area, or against its top left corner where it is
// larger than that area. The frame's top left corner.
QPoint placeBeside(const QRect& neighbour, QSize frame, const QRect& available);
