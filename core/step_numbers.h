// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "segment_pair.h"

#include <string>

// How far the explanation of a pair has got: the stages Step has performed on it, 0 to 5, and
// whether the last of them concluded it.
struct StepProgress
{
    int stagesDone = 0;
    bool concluded = false;
};

// The numbers behind the explanation so far, a line each, so that a student can check the test
// by hand: the cross products of each inequality once it has been announced, the bounding
// rectangles' ranges once they are checked, and at a conclusion what decided it. Nothing the
// explanation has not reached is shown.
std::string stepNumbersText(const SegmentPair& pair, StepProgress progress);
