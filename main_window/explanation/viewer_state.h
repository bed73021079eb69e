// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "point_entry.h"
#include "segment_pair.h"

#include <optional>

// What the main window's commands share: the pair on the board, how far point entry has got
// (EntryPhase, EntrySegment, EntryComplete, BoardLocked), and the stage of the step-by-step
// explanation.
struct ViewerState : EntryState
{
    SegmentPair pair{};
    int StepState = 0; // the stage the next press of Step performs, 1 to 5
};

// The pair that the board shows: none while it is cleared or takes points.
inline std::optional<SegmentPair> shownPair(const ViewerState& state)
{
    if (takesPoints(state)) {
        return std::nullopt;
    }
    return state.pair;
}
