#pragma once

#include "segment_pair.h"

// What the main window's commands share: the pair on the board, how far point entry has
// got, whether the board is locked, and the stage of the step-by-step explanation.
struct ViewerState
{
    SegmentPair pair{};
    int EntryPhase = 0;         // 0: the next click fixes a segment's first end, 2: its second end
    int EntrySegment = 0;       // the segment point entry is defining, 1 or 2
    bool EntryComplete = false; // both segments placed with the mouse; entry closed until Clear
    bool BoardLocked = false;   // set exactly while the board is disabled; moves are ignored
    int StepState = 0;          // the stage the next press of Step performs, 1 to 5
};
