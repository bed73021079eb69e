// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "segment_pair.h"

class Board;

// A small solid dot on p; callers set the pen width to 3 first.
void drawMarker(Board& board, Point p);
// A white board with the one-pixel frame from (1, 1) to the far corner, and a fresh pen.
void resetBoard(Board& board);
// A white board open for point entry: the one-pixel frame from (2, 2) to the board's own edges,
// and a fresh pen.
void resetBoardForEntry(Board& board);
// Both segments with dots at their ends, in the pen that resetBoard leaves.
void drawPair(Board& board, const SegmentPair& pair);
// An end that point entry fixes: for a segment's second end the line to it from the current
// position first (where the first end's click moved it), then its dot.
void drawFixedEnd(Board& board, Point end, bool joinsSegment);
// The first segment's bounding rectangle in red, the second's in blue, outlines only.
void drawBoundingRectangles(Board& board, const SegmentPair& pair);
