// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "segment_pair.h"

#include <cmath>

// The drawing board, in pixels.
constexpr int boardWidth = 361;
constexpr int boardHeight = 297;

constexpr bool isOnBoard(Point p)
{
    return p.x >= 0 && p.y >= 0 && p.x < boardWidth && p.y < boardHeight;
}

// The board pixel under a pointer at (x, y) in the board's coordinates, which are fractional at
// a fractional screen scale: the pixel whose square holds the position. Moves and clicks both
// take it, so that a click is taken wherever the move before it was.
inline Point boardPixelUnder(double x, double y)
{
    return {static_cast<std::int32_t>(std::floor(x)), static_cast<std::int32_t>(std::floor(y))};
}
