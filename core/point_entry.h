// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "segment_pair.h"

#include <optional>

// How far point entry on the board has got. The main window's viewer state carries these
// fields; the rules below read them and say what a move or a click changes.
struct EntryState
{
    int EntryPhase = 0;         // 0: the next click fixes a segment's first end, 2: its second end
    int EntrySegment = 0;       // the segment point entry is defining, 1 or 2
    bool EntryComplete = false; // both segments placed with the mouse; entry closed until Clear
    bool BoardLocked = false;   // set exactly while the board is disabled; moves are ignored
};

// Whether the board is open for point entry: neither a typed or random pair nor a complete
// entry shows on it.
inline bool takesPoints(const EntryState& state)
{
    return !state.BoardLocked && !state.EntryComplete;
}

// A pointer move that point entry takes.
struct EntryMove
{
    End end;          // takes the pointer's position
    int shownSegment; // 1 or 2: that segment's coordinate label follows the pointer; 0: none
};

// None when the move changes nothing: the board is locked, entry is complete, or the pointer is
// at or past the board's right or bottom edge. Positions left of or above the board, which a
// held left press reports, are taken.
std::optional<EntryMove> entryMove(const EntryState& state, Point pointer);

// What an accepted click on the board does. Every accepted click disables Random and Construct;
// the one that completes the entry enables them again, with Step and Clear.
struct EntryClick
{
    End end;           // fixed where the last taken move put it
    bool joinsSegment; // a second end: a line to it from the segment's first end, then its dot
    bool completes;    // the fourth end: the commands come back and the verdict is shown
    int nextPhase;
    int nextSegment;
};

// None when entry is complete: the click then only empties the status line.
std::optional<EntryClick> entryClick(const EntryState& state);
