// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "segment_pair.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// The questions that a learner who predicts each step answers before Step performs it: each the
// question that the coming stage answers.
enum class Question {
    FirstSides,  // before Step 2: p3 and p4 against the line through p1 and p2
    SecondSides, // before Step 3: p1 and p2 against the line through p3 and p4
    Rectangles,  // before Step 4
    Crossing,    // before the conclusion at Step 5
};

// The question before the stage that Step performs next; none where that stage asks nothing of
// the learner (Step 1, which only says what it checks) or does nothing for the pair.
std::optional<Question> questionBefore(int stage, const SegmentPair& pair);

std::string questionText(Question question);
// The answers to choose from, in the order of their keys 1, 2 and 3.
std::vector<std::string> answersTo(Question question);
// The answer that the pair's numbers give, an index into answersTo.
std::size_t rightAnswer(Question question, const SegmentPair& pair);
// Why it is the right answer, in the numbers of the stage: "d1 = -17000 and d2 = 7000 have
// opposite signs: p3 and p4 lie on different sides of the line through p1 and p2."
std::string reasonFor(Question question, const SegmentPair& pair);
// What the bounding rectangles' x ranges (or y ranges) do: "x 100 to 200 and 50 to 150 overlap".
std::string rangesInWords(const SegmentPair& pair, bool x);
// What a wrong answer is told: the right answer, then its reason.
std::string wrongAnswerTold(Question question, const SegmentPair& pair);

// The learner's answers to the stages of the explanation that stand, by the stage they came
// before: Step back and Restart forget the ones they step back over.
class Predictions
{
public:
    void answered(int stage, bool right) { rightAt[stage] = right; }
    // The stage, and every one after it, taken back.
    void forgetFrom(int stage) { rightAt.erase(rightAt.lower_bound(stage), rightAt.end()); }
    void forgetAll() { rightAt.clear(); }
    // "3 of 4 right"; empty before the first answer.
    std::string score() const;

private:
    std::map<int, bool> rightAt;
};
