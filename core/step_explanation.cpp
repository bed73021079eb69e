// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "step_explanation.h"

#include "translation.h"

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
        //: p1 to p4 are the segments' ends, x the cross product, * times; keep the formula as it
        //: is. It fits the status line, 464 px wide: about 100 characters.
        return advance(2,
                       translate("StepExplanation",
                                 "Step1: Checking if (p3-p1)x(p2-p1)*(p4-p1)x(p2-p1)<=0 is true."));
    case 2:
        if (first) {
            //: Keep the formula as it is. It fits the status line, 464 px wide: about 100
            //: characters.
            return advance(3, translate("StepExplanation",
                                        "Step2: The first inequality is true. "
                                        "Checking if (p1-p3)x(p4-p3)*(p2-p3)x(p4-p3)<=0 is true."));
        }
        return conclude(2, Decision::FirstInequalityFails,
                        //: The status line is 464 px wide: about 100 characters.
                        translate("StepExplanation",
                                  "Step2: The first inequality is not true. Segments are not "
                                  "crossing."));
    case 3:
        if (both) {
            //: The rectangles are the segments' bounding rectangles. The status line is 464 px
            //: wide: about 100 characters.
            return advance(4, translate("StepExplanation", "Step3: Both of inequalities are true. "
                                                           "Checking if rectangles are crossing."));
        }
        if (first) {
            return conclude(3, Decision::SecondInequalityFails,
                            //: The status line is 464 px wide: about 100 characters.
                            translate("StepExplanation",
                                      "Step3: The second inequality is not true. Segments are not "
                                      "crossing."));
        }
        return stay(3);
    case 4:
        if (!both) {
            return stay(4);
        }
        if (rectanglesCross(pair)) {
            //: The segments' bounding rectangles overlap. The status line: about 100 characters.
            return withRectangles(
                advance(5, translate("StepExplanation", "Step4: Rectangles are crossing.")));
        }
        return withRectangles(
            conclude(4, Decision::RectanglesApart,
                     //: The status line is 464 px wide: about 100 characters.
                     translate("StepExplanation",
                               "Step4: Rectangles are not crossing. Segments are not crossing.")));
    default: // 5, the conclusion
        if (CrossingTest(pair)) {
            return conclude(5, Decision::SegmentsCross,
                            //: The status line is 464 px wide: about 100 characters.
                            translate("StepExplanation",
                                      "Step5: Rectangles are crossing, the first and second "
                                      "inequalities are true. Segments are crossing."));
        }
        return stay(5);
    }
}

std::optional<std::string> waitingReason(int stage, const SegmentPair& pair)
{
    if (explainStage(stage, pair).status) {
        return std::nullopt;
    }
    // Shown in a message box, which wraps.
    std::string reason;
    if (!firstInequality(pair)) {
        //: The pair was replaced in the middle of an explanation by one that stops before that
        //: stage. %1 is the stage's number; keep the formula as it is.
        reason = translate("StepExplanation",
                           "Step waits at Step%1, which this pair does not reach: it fails the "
                           "first inequality (d1 * d2 > 0). Restart the explanation, or Clear, "
                           "begins again at Step1.");
    } else if (!secondInequality(pair)) {
        //: As above, for the second inequality.
        reason = translate("StepExplanation",
                           "Step waits at Step%1, which this pair does not reach: it fails the "
                           "second inequality (d3 * d4 > 0). Restart the explanation, or Clear, "
                           "begins again at Step1.");
    } else {
        //: As above, for a pair whose bounding rectangles do not overlap.
        reason = translate("StepExplanation",
                           "Step waits at Step%1, which this pair does not reach: it has "
                           "rectangles that do not cross. Restart the explanation, or Clear, "
                           "begins again at Step1.");
    }
    return filledIn(reason, {std::to_string(stage)});
}
