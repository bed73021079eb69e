// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "segment_pair.h"

#include <optional>
#include <string>

// Moving an end of the pair on the board: which end a press takes, where a move may take it, how
// far the explanation still holds for the moved pair, and what the move changed in words.

// How far from the centre of an end's dot, in board pixels along either axis, a press takes it:
// the dot's own pixels and two more round them.
constexpr int endReach = 3;

// The end within reach of the pointer, the nearest; of two as near, the one drawn over the other
// (p3, then p2, p1 and p4).
std::optional<End> endNear(const SegmentPair& pair, Point pointer);

// The point brought within the coordinate fields' ranges, which lie inside the board, so that the
// moved pair can be typed as it is.
Point keptInTheFields(Point point);

// The pixels a key moves an end by, and with Shift.
constexpr int keyStep = 1;
constexpr int shiftedKeyStep = 10;

// The stages of the explanation, of the first stagesDone, that tell the moved pair what they told
// the pair before the move, the first ones first: the stages the explanation may keep.
int stagesStillHolding(const SegmentPair& before, const SegmentPair& after, int stagesDone);

// Where the other segment's ends now lie against the line of each segment, in words, where the
// move changed it (same sides, opposite sides, on the line); empty where it changed neither.
std::string sidesChanged(const SegmentPair& before, const SegmentPair& after);

// The end where it is now, and what the move from the pair before changed of the sides:
// "p3 at x 50, y 150. p3 and p4 lie on the same side of the line through p1 and p2."
std::string endMovedInWords(End end, const SegmentPair& before, const SegmentPair& after);
