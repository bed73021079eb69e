// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "point_entry.h"

#include "board_size.h"

std::optional<EntryMove> entryMove(const EntryState& state, Point pointer)
{
    if (!takesPoints(state) || pointer.x >= boardWidth || pointer.y >= boardHeight) {
        return std::nullopt;
    }
    const bool firstSegment = state.EntrySegment == 1;
    if (state.EntryPhase == 0) {
        return EntryMove{firstSegment ? End::P1 : End::P3, 0};
    }
    // Any phase other than 0 counts as the second end.
    return EntryMove{firstSegment ? End::P2 : End::P4, state.EntrySegment};
}

// From phase 0, segment 1, four clicks fix P1, P2, P3 and P4, while phase and segment go to 2/1,
// 0/2, 2/2 and back to 0/1. Those last values equal the first, so EntryComplete has to tell a
// finished entry from a fresh one.
std::optional<EntryClick> entryClick(const EntryState& state)
{
    if (state.EntryComplete) {
        return std::nullopt;
    }
    const bool firstSegment = state.EntrySegment == 1;
    if (state.EntryPhase == 0) {
        return EntryClick{firstSegment ? End::P1 : End::P3, false, false, 2, state.EntrySegment};
    }
    if (firstSegment) {
        return EntryClick{End::P2, true, false, 0, 2};
    }
    return EntryClick{End::P4, true, true, 0, 1};
}
