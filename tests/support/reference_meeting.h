// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "segment_pair.h"

// How two segments meet, worked out from their parametric forms p1 + t (p2 - p1) and
// p3 + u (p4 - p3) in exact rational arithmetic, apart from the program's test.
struct ReferenceMeeting
{
    enum Shared { None, OnePoint, ManyPoints } shared = None;
    // For a single shared point: whether it is an end of the first segment, of the second.
    bool endOfFirst = false;
    bool endOfSecond = false;
    bool sameLine = false;      // both on one line (a segment of length 0 counts as on any
                                // line through it)
    bool parallelLines = false; // distinct parallel lines, both segments of some length
};

ReferenceMeeting referenceMeeting(const SegmentPair& pair);
