// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "segment_pair.h"
#include "step_explanation.h"

#include <optional>
#include <string>

// The numbers behind the explanation so far, a line each, so that a student can check the test
// by hand: the cross products of each inequality and their product once it has been announced,
// the bounding rectangles' ranges once they are checked, and at a conclusion what decided it.
// Nothing the explanation has not reached is shown. With no pair shown, what to do first.
std::string stepNumbersText(const std::optional<SegmentPair>& pair, const Explained& explained);
