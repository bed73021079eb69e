// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "predictions.h"

#include "exact_cross.h"
#include "figure_in_words.h"
#include "step_explanation.h"
#include "step_numbers.h"
#include "translation.h"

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
    const std::string sides = sidesInWords(pair, int(inequality));
    switch (sidesOf(pair, inequality)) {
    case Different:
        //: Why the answer is right: %1 and %2 are cross products, as "d1 = -17000"; %3 says
        //: where the ends lie, as "p3 and p4 lie on opposite sides of the line through p1 and p2."
        return filledIn(translate("Predictions", "%1 and %2 have opposite signs: %3"),
                        {a, b, sides});
    case Same:
        return filledIn(translate("Predictions", "%1 and %2 have the same sign: %3"),
                        {a, b, sides});
    default:
        return filledIn(translate("Predictions", "%1 and %2 include 0: %3"), {a, b, sides});
    }
}

std::string rectanglesReason(const SegmentPair& pair)
{
    //: Why the answer is right; %1 is what the x ranges do, as "x 100 to 200 and 50 to 150
    //: overlap", %2 what the y ranges do.
    return filledIn(translate("Predictions", "The rectangles' ranges: %1, %2."),
                    {rangesInWords(pair, true), rangesInWords(pair, false)});
}

} // namespace

std::string rangesInWords(const SegmentPair& pair, bool x)
{
    const std::int32_t a1 = x ? pair.p1.x : pair.p1.y;
    const std::int32_t a2 = x ? pair.p2.x : pair.p2.y;
    const std::int32_t b1 = x ? pair.p3.x : pair.p3.y;
    const std::int32_t b2 = x ? pair.p4.x : pair.p4.y;
    const bool overlap = rangesOverlap(a1, a2, b1, b2);
    //: The rectangles' x ranges, as "100 to 200" each, then their y ranges.
    const std::string said = x ? (overlap ? translate("Predictions", "x %1 and %2 overlap")
                                          : translate("Predictions", "x %1 and %2 do not overlap"))
                               : (overlap ? translate("Predictions", "y %1 and %2 overlap")
                                          : translate("Predictions", "y %1 and %2 do not overlap"));
    return filledIn(said, {rangeInWords(a1, a2), rangeInWords(b1, b2)});
}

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
        //: Predict's question before Step 2, in the question window, which wraps it.
        return translate("Predictions",
                         "Do p3 and p4 lie on different sides of the line through p1 and p2, or "
                         "on it?");
    case Question::SecondSides:
        return translate("Predictions",
                         "Do p1 and p2 lie on different sides of the line through p3 and p4, or "
                         "on it?");
    case Question::Rectangles:
        return translate("Predictions", "Do the two bounding rectangles overlap?");
    default:
        return translate("Predictions", "Do the segments cross?");
    }
}

std::vector<std::string> answersTo(Question question)
{
    switch (question) {
    case Question::FirstSides:
    case Question::SecondSides:
        //: Predict's answers, each on a button of the question window: about 40 characters.
        return {translate("Predictions", "On different sides"),
                translate("Predictions", "On the same side"),
                translate("Predictions", "On the line")};
    case Question::Rectangles:
        return {translate("Predictions", "They overlap"),
                translate("Predictions", "They do not overlap")};
    default:
        return {translate("Predictions", "They cross"),
                translate("Predictions", "They do not cross")};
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
        return rectanglesReason(pair);
    default:
        return CrossingTest(pair)
                   ? translate("Predictions",
                               "Both inequalities hold and the bounding rectangles overlap.")
                   : translate("Predictions", "The test rules the crossing out.");
    }
}

std::string wrongAnswerTold(Question question, const SegmentPair& pair)
{
    const std::string reason = reasonFor(question, pair);
    const bool firstAnswerRight = rightAnswer(question, pair) == 0;
    switch (question) {
    case Question::FirstSides:
    case Question::SecondSides:
        switch (rightAnswer(question, pair)) {
        case 0:
            //: Predict, after a wrong answer: the right one, the two ends lie on different sides
            //: of the line; then %1, why, in the stage's numbers.
            return filledIn(translate("Predictions", "Not so: on different sides. %1"), {reason});
        case 1:
            //: Predict, after a wrong answer: both ends lie on the same side of the line; %1 is
            //: why.
            return filledIn(translate("Predictions", "Not so: on the same side. %1"), {reason});
        default:
            //: Predict, after a wrong answer: an end lies on the line itself; %1 is why.
            return filledIn(translate("Predictions", "Not so: on the line. %1"), {reason});
        }
    case Question::Rectangles:
        if (firstAnswerRight) {
            //: Predict, after a wrong answer: the two bounding rectangles overlap; %1 is why.
            return filledIn(translate("Predictions", "Not so: they overlap. %1"), {reason});
        }
        //: Predict, after a wrong answer: the two bounding rectangles do not overlap; %1 is why.
        return filledIn(translate("Predictions", "Not so: they do not overlap. %1"), {reason});
    default:
        if (firstAnswerRight) {
            //: Predict, after a wrong answer: the segments cross; %1 is why.
            return filledIn(translate("Predictions", "Not so: they cross. %1"), {reason});
        }
        //: Predict, after a wrong answer: the segments do not cross; %1 is why.
        return filledIn(translate("Predictions", "Not so: they do not cross. %1"), {reason});
    }
}

std::string Predictions::score() const
{
    if (rightAt.empty()) {
        return {};
    }
    const auto right = std::count_if(rightAt.begin(), rightAt.end(),
                                     [](const auto& answer) { return answer.second; });
    //: Predict's score, as "3 of 4 right".
    return filledIn(translate("Predictions", "%1 of %2 right"),
                    {std::to_string(right), std::to_string(rightAt.size())});
}
