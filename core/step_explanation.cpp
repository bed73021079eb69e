// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "step_explanation.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int parts = 3;

StepOutcome advance(int next, std::string status)
{
    return {std::move(status), next, false, explainedBefore(next)};
}

StepOutcome conclude(int stage, Decision decision, std::string status)
{
    return {std::move(status), 1, false, {stage, decision}};
}

// Reached only when Random or Construct replaced the pair in the middle of an explanation:
// the stage waits until a pair that passes it is defined.
StepOutcome stay(int stage)
{
    return {std::nullopt, stage, false, explainedBefore(stage)};
}

StepOutcome withRectangles(StepOutcome outcome)
{
    outcome.drawsRectangles = true;
    return outcome;
}

} // namespace

int Explained::partsAsked() const
{
    // A stage that concludes asks nothing more; Step 4 answers the rectangles and asks nothing,
    // and the conclusion at Step 5 adds no part of its own.
    return std::min(decidedBy ? stagesDone - 1 : stagesDone, parts);
}

int Explained::partsAnswered() const
{
    return std::clamp(stagesDone - 1, 0, parts);
}

Explained explainedBefore(int stage)
{
    return {stage - 1, std::nullopt};
}

StepOutcome explainStage(int stage, const SegmentPair& pair)
{
    const bool first = firstInequality(pair);
    const bool both = first && secondInequality(pair);

    switch (stage) {
    case 1:
        return advance(2, "Step1: Checking if (p3-p1)x(p2-p1)*(p4-p1)x(p2-p1)<=0 is true.");
    case 2:
        if (first) {
            return advance(3, "Step2: The first inequality is true. "
                              "Checking if (p1-p3)x(p4-p3)*(p2-p3)x(p4-p3)<=0 is true.");
        }
        return conclude(2, Decision::FirstInequalityFails,
                        "Step2: The first inequality is not true. Segments are not crossing.");
    case 3:
        if (both) {
            return advance(4, "Step3: Both of inequalities are true. "
                              "Checking if rectangles are crossing.");
        }
        if (first) {
            return conclude(3, Decision::SecondInequalityFails,
                            "Step3: The second inequality is not true. Segments are not crossing.");
        }
        return stay(3);
    case 4:
        if (!both) {
            return stay(4);
        }
        if (rectanglesCross(pair)) {
            return withRectangles(advance(5, "Step4: Rectangles are crossing."));
        }
        return withRectangles(
            conclude(4, Decision::RectanglesApart,
                     "Step4: Rectangles are not crossing. Segments are not crossing."));
    default: // 5, the conclusion
        if (CrossingTest(pair)) {
            return conclude(5, Decision::SegmentsCross,
                            "Step5: Rectangles are crossing, the first and second inequalities "
                            "are true. Segments are crossing.");
        }
        return stay(5);
    }
}

std::optional<std::string> waitingReason(int stage, const SegmentPair& pair)
{
    if (explainStage(stage, pair).status) {
        return std::nullopt;
    }
    const char* fails = !firstInequality(pair)    ? "fails the first inequality (d1 * d2 > 0)"
                        : !secondInequality(pair) ? "fails the second inequality (d3 * d4 > 0)"
                                                  : "has rectangles that do not cross";
    return "Step waits at Step" + std::to_string(stage) + ", which this pair does not reach: it " +
           fails + ". Restart the explanation, or Clear, begins again at Step1.";
}
