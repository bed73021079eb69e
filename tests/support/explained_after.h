// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "step_explanation.h"

// How far the explanation of the pair has got after the presses of Step from the first stage on.
inline Explained explainedAfter(const SegmentPair& pair, int presses)
{
    Explained explained = explainedBefore(1);
    for (int stage = 1; presses > 0; --presses) {
        const StepOutcome outcome = explainStage(stage, pair);
        explained = outcome.explained;
        stage = outcome.nextStage;
    }
    return explained;
}
