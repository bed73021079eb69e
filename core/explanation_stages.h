// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "segment_pair.h"
#include "step_explanation.h"

#include <string>
#include <vector>

// One stage of an explanation as the window shows it once Step has reached it.
struct ExplainedStage
{
    Explained explained;
    std::string message;     // the status line's
    bool rectangles = false; // the bounding rectangles are drawn
};

// The explanation of the pair from its beginning: before Step1, then after each press of Step up
// to the conclusion.
std::vector<ExplainedStage> explanationStages(const SegmentPair& pair);
