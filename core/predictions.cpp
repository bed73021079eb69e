// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "predictions.h"

#include "exact_cross.h"
#include "figure_in_words.h"
#include "step_explanation.h"
#include "step_numbers.h"

#include <algorithm>

namespace {

// The answers to a question of sides, as answersTo gives them.
enum Sides : std::size_t { Different, Same, OnTheLine };

std::size_t inequalityOf(Question question)
{
    return question == Question::FirstSides ? 0 : 1;
}

Sides sidesOf(const SegmentPair& pair, std::size_t inequality)
{
    const ExactProduct a = exactCross(pair, crossTerms[2 * inequality]);
    const ExactProduct b = exactCross(pair, crossTerms[2 * inequality + 1]);
    if (a == 0 || b == 0) {
        return OnTheLine;
    }
    return (a < 0) != (b < 0) ? Different : Same;
}

std::string sidesReason(const SegmentPair& pair, std::size_t inequality)
{
    const std::string a = crossValue(pair, 2 * inequality);
    const std::string b = crossValue(pair, 2 * inequality + 1);
    const char* signs = sidesOf(pair, inequality) == Different ? " have opposite signs: "
                        : sidesOf(pair, inequality) == Same    ? " have the same sign: "
                                                               : " include 0: ";
    return a + " and " + b + signs + sidesInWords(pair, int(inequality));
}

std::string range(std::int32_t a, std::int32_t b)
{
    return std::to_string(std::min(a, b)) + " to " + std::to_string(std::max(a, b));
}

std::string rectanglesReason(const SegmentPair& pair)
{
    const bool x = rangesOverlap(pair.p1.x, pair.p2.x, pair.p3.x, pair.p4.x);
    const bool y = rangesOverlap(pair.p1.y, pair.p2.y, pair.p3.y, pair.p4.y);
    return "x " + range(pair.p1.x, pair.p2.x) + " and " + range(pair.p3.x, pair.p4.x) +
           (x ? " overlap" : " do not overlap") + ", y " + range(pair.p1.y, pair.p2.y) + " and " +
           range(pair.p3.y, pair.p4.y) + (y ? " overlap" : " do not overlap") + ".";
}

} // namespace

std::optional<Question> questionBefore(int stage, const SegmentPair& pair)
{
    if (!explainStage(stage, pair).status) {
        return std::nullopt;
    }
    switch (stage) {
    case 2:
        return Question::FirstSides;
    case 3:
        return Question::SecondSides;
    case 4:
        return Question::Rectangles;
    case 5:
        return Question::Crossing;
    default:
        return std::nullopt;
    }
}

std::string questionText(Question question)
{
    switch (question) {
    case Question::FirstSides:
        return "Do p3 and p4 lie on different sides of the line through p1 and p2, or on it?";
    case Question::SecondSides:
        return "Do p1 and p2 lie on different sides of the line through p3 and p4, or on it?";
    case Question::Rectangles:
        return "Do the two bounding rectangles overlap?";
    default:
        return "Do the segments cross?";
    }
}

std::vector<std::string> answersTo(Question question)
{
    switch (question) {
    case Question::FirstSides:
    case Question::SecondSides:
        return {"On different sides", "On the same side", "On the line"};
    case Question::Rectangles:
        return {"They overlap", "They do not overlap"};
    default:
        return {"They cross", "They do not cross"};
    }
}

std::size_t rightAnswer(Question question, const SegmentPair& pair)
{
    switch (question) {
    case Question::FirstSides:
    case Question::SecondSides:
        return sidesOf(pair, inequalityOf(question));
    case Question::Rectangles:
        return rectanglesCross(pair) ? 0 : 1;
    default:
        return CrossingTest(pair) ? 0 : 1;
    }
}

std::string reasonFor(Question question, const SegmentPair& pair)
{
    switch (question) {
    case Question::FirstSides:
    case Question::SecondSides:
        return sidesReason(pair, inequalityOf(question));
    case Question::Rectangles:
        return "The rectangles' ranges: " + rectanglesReason(pair);
    default:
        return CrossingTest(pair) ? "Both inequalities hold and the bounding rectangles overlap."
                                  : "The test rules the crossing out.";
    }
}

std::string Predictions::score() const
{
    if (rightAt.empty()) {
        return {};
    }
    const auto right = std::count_if(rightAt.begin(), rightAt.end(),
                                     [](const auto& answer) { return answer.second; });
    return std::to_string(right) + " of " + std::to_string(rightAt.size()) + " right";
}
