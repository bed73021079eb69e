// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "segment_pair.h"

#include <optional>
#include <string>

// What ended an explanation.
enum class Decision {
    FirstInequalityFails,  // d1 * d2 > 0
    SecondInequalityFails, // d3 * d4 > 0
    RectanglesApart,       // both inequalities hold, the rectangles do not cross
    SegmentsCross,         // both inequalities hold and the rectangles cross
};

// How far the explanation of a pair has got: the stages it has performed and, once it has
// concluded, what decided it. Each of the test's three parts, in order the first inequality, the
// second and the bounding rectangles, is first asked, by the stage that says it is checking it, and
// then answered, by the next stage; the stage that concludes answers the part it was asked.
struct Explained
{
    int stagesDone = 0; // 0 to 5
    std::optional<Decision> decidedBy;
    // While the learner predicts each step, what the part asked will answer waits for the answer:
    // its numbers, its signs and which side of its line each end lies on.
    bool resultsWait = false;

    // The parts whose question has been put, 0 to 3.
    int partsAsked() const;
    // The parts whose result has been told, 0 to 3.
    int partsAnswered() const;
    // The parts whose numbers are shown: those asked, or while the results wait, those answered.
    int partsShown() const { return resultsWait ? partsAnswered() : partsAsked(); }

    bool operator==(const Explained& other) const
    {
        return stagesDone == other.stagesDone && decidedBy == other.decidedBy &&
               resultsWait == other.resultsWait;
    }
};

// What the explanation has done when the next press of Step performs the stage, 1 to 5: the
// stages before it. A pair that Random or Construct put in the middle of an explanation takes it
// over from there.
Explained explainedBefore(int stage);

// What one press of Step does at a stage of the explanation.
struct StepOutcome
{
    std::optional<std::string> status; // the new status line; none keeps the old one
    int nextStage = 1;
    bool drawsRectangles = false; // draw the two bounding rectangles before the message
    Explained explained;          // after the press

    // The explanation has reached its verdict: Step is done.
    bool concludes() const { return explained.decidedBy.has_value(); }
};

// Stage is 1 to 5, the stage the press performs.
StepOutcome explainStage(int stage, const SegmentPair& pair);

// Why Step does nothing at the stage for the pair, where it does nothing: Construct or Random put
// the pair in the middle of an explanation, at a stage that it does not reach. None where Step
// goes on.
std::optional<std::string> waitingReason(int stage, const SegmentPair& pair);
