// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "explanation_stages.h"

// Runs explainStage from stage 1 and follows each outcome's nextStage until one concludes. Each
// entry starts as a copy of the last, so a message stays until replaced and rectangles, once
// drawn, stay drawn.
std::vector<ExplainedStage> explanationStages(const SegmentPair& pair)
{
    std::vector<ExplainedStage> stages{{explainedBefore(1), {}, false}};
    int stage = 1;
    for (;;) {
        const StepOutcome outcome = explainStage(stage, pair);
        ExplainedStage shown = stages.back();
        shown.explained = outcome.explained;
        shown.message = outcome.status.value_or(shown.message);
        shown.rectangles = shown.rectangles || outcome.drawsRectangles;
        stages.push_back(shown);
        if (outcome.concludes()) {
            return stages;
        }
        stage = outcome.nextStage;
    }
}
