// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "segment_pair.h"

#include <optional>
#include <string>

// What one press of Step does at a stage of the explanation.
struct StepOutcome
{
    std::optional<std::string> status; // the new status line; none keeps the old one
    int nextStage = 1;
    bool drawsRectangles = false; // draw the two bounding rectangles before the message
    bool concludes = false;       // the explanation has reached its verdict: Step is done
};

// Stage is 1 to 5, the stage the press performs.
StepOutcome explainStage(int stage, const SegmentPair& pair);
