// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "point_entry.h"
#include "segment_pair.h"

// The main window's state, which its explanation keeps: the pair on the board, how far point
// entry has got (EntryPhase, EntrySegment, EntryComplete, BoardLocked), and the stage of the
// step-by-step explanation. Every field is zero or false until the window is created.
struct ViewerState : EntryState
{
    SegmentPair pair{};
    // The stage the next press of Step performs: 1 to 5 once the window is created, 0 before.
    int StepState = 0;
};
