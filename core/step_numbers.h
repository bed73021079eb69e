// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "point_entry.h"
#include "segment_pair.h"
#include "step_explanation.h"

#include <string>

// The numbers behind the explanation so far, a line each, so that a student can check the test
// by hand: the cross products of each inequality and their product once it is asked, whether it
// holds once it is answered, the bounding rectangles' ranges and whether they overlap once they
// are answered, and at a conclusion what decided it. Nothing is shown before the stage that
// announces it.
std::string stepNumbersText(const SegmentPair& pair, const Explained& explained);

// The lines of the numbers that the last stage performed added to those of the stage before, for
// a screen reader to speak after the stage's message: what it adds, and nothing said before or by
// the message itself. So each cross product comes without its formula ("d1 = (-50, 120)x(100,
// 100) = -17000"), and neither whether an inequality holds nor what decided the crossing is said
// again.
std::string stepNumbersAdded(const SegmentPair& pair, const Explained& explained);

// "d1 = (p3-p1)x(p2-p1)": what d1 to d4 (term 0 to 3) stands for.
std::string crossFormula(std::size_t term);
// "d1 = (p3-p1)x(p2-p1) = (-50, 120)x(100, 100)": how d1 to d4 (term 0 to 3) is worked out,
// short of its value.
std::string crossWorking(const SegmentPair& pair, std::size_t term);
// "d1 * d2 = -119000000": the product of the first inequality (0) or of the second (1).
std::string inequalityProduct(const SegmentPair& pair, int inequality);
// "d1 = -17000": the cross product of d1 to d4 (term 0 to 3).
std::string crossValue(const SegmentPair& pair, std::size_t term);

// What to do while no pair is shown: define one, or, once point entry has begun, click the ends
// still to place.
std::string whatToDoFirst(const EntryState& entry);
