// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "point_entry.h"
#include "segment_pair.h"
#include "step_explanation.h"

#include <string>

// The numbers behind the explanation so far, a line each, so that a student can check the test
// by hand: the cross products of each inequality and their product once it has been announced,
// the bounding rectangles' ranges once they are checked, and at a conclusion what decided it.
// Nothing the explanation has not reached is shown.
std::string stepNumbersText(const SegmentPair& pair, const Explained& explained);

// What to do while no pair is shown: define one, or, once point entry has begun, click the ends
// still to place.
std::string whatToDoFirst(const EntryState& entry);
