// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "end_moves.h"

#include "field_bounds.h"
#include "figure_in_words.h"
#include "step_explanation.h"
#include "translation.h"

#include <algorithm>
#include <cstdlib>

// Supports moving one end of a pair: endNear picks the end, keptInTheFields limits where it may
// go, and the other functions compare the pair before the move with the pair after it. They
// compare results, a stage's status or an inequality's sentence, so a move that only shifts
// coordinates counts as no change there. Nothing is stored between calls.
std::optional<End> endNear(const SegmentPair& pair, Point pointer)
{
    std::optional<End> nearest;
    // One past the reach, so that the strict comparison below accepts a distance of 3 and rejects
    // 4. Being strict, it also leaves a tie with the end tried first.
    int nearestDistance = endReach + 1;
    for (const End end : {End::P3, End::P2, End::P1, End::P4}) {
        const Point at = pointAt(pair, end);
        const int distance = std::max(std::abs(at.x - pointer.x), std::abs(at.y - pointer.y));
        if (distance < nearestDistance) {
            nearest = end;
            nearestDistance = distance;
        }
    }
    return nearest;
}

Point keptInTheFields(Point point)
{
    return {std::clamp(point.x, typedMinimum, typedXMaximum),
            std::clamp(point.y, typedMinimum, typedYMaximum)};
}

int stagesStillHolding(const SegmentPair& before, const SegmentPair& after, int stagesDone)
{
    int stage = 1;
    for (; stage <= stagesDone; ++stage) {
        const StepOutcome was = explainStage(stage, before);
        const StepOutcome is = explainStage(stage, after);
        if (was.status != is.status) {
            break;
        }
    }
    // The loop stops on the first stage that differs, or one past the last: a difference at stage
    // 3 gives 2, and stagesDone of 0 gives 0.
    return stage - 1;
}

std::string endMovedInWords(End end, const SegmentPair& before, const SegmentPair& after)
{
    const Point at = pointAt(after, end);
    const std::string sides = sidesChanged(before, after);
    //: Said as an end is moved: %1 is its name, as p3, %2 its x and %3 its y.
    const std::string moved =
        filledIn(translate("EndMoves", "%1 at x %2, y %3."),
                 {pointName(end), std::to_string(at.x), std::to_string(at.y)});
    return sides.empty() ? moved : moved + " " + sides;
}

std::string sidesChanged(const SegmentPair& before, const SegmentPair& after)
{
    std::string words;
    for (const int inequality : {0, 1}) {
        if (const std::string now = sidesInWords(after, inequality);
            now != sidesInWords(before, inequality)) {
            words += (words.empty() ? "" : " ") + now;
        }
    }
    return words;
}
