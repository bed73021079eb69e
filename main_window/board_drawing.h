#pragma once

#include "segment_pair.h"

class Board;

// A small solid dot on p; callers set the pen width to 3 first.
void drawMarker(Board& board, Point p);
// A white board with the one-pixel frame from (1, 1) to the far corner, and a fresh pen.
void resetBoard(Board& board);
// The frame of a board that is open for point entry: from (2, 2) to the board's own edges.
void drawEntryFrame(Board& board);
// Both segments with dots at their ends, in the pen that resetBoard leaves.
void drawPair(Board& board, const SegmentPair& pair);
// The first segment's bounding rectangle in red, the second's in blue, outlines only.
void drawBoundingRectangles(Board& board, const SegmentPair& pair);
