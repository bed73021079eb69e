// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stage_tasks.h"

#include "exact_cross.h"
#include "figure_in_words.h"
#include "integer_text.h"
#include "predictions.h"
#include "step_explanation.h"
#include "step_numbers.h"
#include "translation.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace {

// The answers to a sign, as taskAnswers gives them.
enum Sign : std::size_t { Positive, Negative, Zero };

Sign signOf(ExactProduct value)
{
    return value > 0 ? Positive : value < 0 ? Negative : Zero;
}

int inequalityOf(Task task)
{
    return task == Task::FirstInequality ? 0 : 1;
}

Question questionOf(Task task)
{
    return task == Task::FirstInequality ? Question::FirstSides : Question::SecondSides;
}

std::string tryAgain(std::string_view worked)
{
    //: A task done wrong; %1 is how to find the right answer, in the stage's numbers, as
    //: "d1 * d2 = -119000000". The learner answers again.
    return filledIn(translate("StageTasks", "Not so: %1. Try again."), {worked});
}

TaskCheck checkSign(std::size_t term, const SegmentPair& pair, std::size_t chosen)
{
    const Sign sign = signOf(exactCross(pair, crossTerms[term]));
    if (chosen != sign) {
        //: A wrong sign of a cross product; %1 is its working, as "d1 = (p3-p1)x(p2-p1) =
        //: (-50, 120)x(100, 100)". Keep the formula as it is.
        return {false, filledIn(translate("StageTasks", "Not so. Work it out: %1. Try again."),
                                {crossWorking(pair, term)})};
    }
    const std::string value = crossValue(pair, term);
    switch (sign) {
    case Positive:
        //: %1 is a cross product with its value, as "d1 = 7000".
        return {true, filledIn(translate("StageTasks", "Right: %1 is positive."), {value})};
    case Negative:
        return {true, filledIn(translate("StageTasks", "Right: %1 is negative."), {value})};
    default:
        return {true, filledIn(translate("StageTasks", "Right: %1 is zero."), {value})};
    }
}

TaskCheck checkInequality(Task task, const SegmentPair& pair, std::size_t chosen)
{
    const bool holds =
        task == Task::FirstInequality ? firstInequality(pair) : secondInequality(pair);
    if (chosen != (holds ? 0u : 1u)) {
        return {false, tryAgain(inequalityProduct(pair, inequalityOf(task)))};
    }
    //: %1 is why, as "d1 = -17000 and d2 = 7000 have opposite signs: p3 and p4 lie on opposite
    //: sides of the line through p1 and p2."
    return {true,
            filledIn(translate("StageTasks", "Right. %1"), {reasonFor(questionOf(task), pair)})};
}

TaskCheck checkRanges(Task task, const SegmentPair& pair, std::size_t chosen)
{
    const bool x = task == Task::XRanges;
    const bool overlap = x ? rangesOverlap(pair.p1.x, pair.p2.x, pair.p3.x, pair.p4.x)
                           : rangesOverlap(pair.p1.y, pair.p2.y, pair.p3.y, pair.p4.y);
    if (chosen != (overlap ? 0U : 1U)) {
        const std::string a =
            x ? rangeInWords(pair.p1.x, pair.p2.x) : rangeInWords(pair.p1.y, pair.p2.y);
        const std::string b =
            x ? rangeInWords(pair.p3.x, pair.p4.x) : rangeInWords(pair.p3.y, pair.p4.y);
        //: %1 and %2 are the two rectangles' x ranges, as "100 to 200".
        return {
            false,
            filledIn(x ? translate("StageTasks", "Not so: the x ranges are %1 and %2. Try again.")
                       //: As above, for the y ranges.
                       : translate("StageTasks", "Not so: the y ranges are %1 and %2. Try again."),
                     {a, b})};
    }
    // The same words as a prediction's reason, which the learner may have heard already.
    //: %1 is what the ranges do, as "x 100 to 200 and 50 to 150 overlap".
    return {true, filledIn(translate("StageTasks", "Right: %1."), {rangesInWords(pair, x)})};
}

// How far a side drawn lies below (negative) or above its place, in pixels.
int offBy(std::int32_t drawn, std::int32_t truth)
{
    return static_cast<int>(std::int64_t{drawn} - truth);
}

// "the left side 3 pixels too far left, the bottom side 2 pixels too high"
std::string sidesOff(BoardRectangle drawn, BoardRectangle truth)
{
    std::vector<std::string> offs;
    //: A side of the rectangle drawn, off the bounding rectangle's by %n pixels; y grows
    //: downwards, so "too high" is a smaller y. The parts are joined by commas.
    if (const int by = offBy(drawn.left, truth.left); by < 0) {
        offs.push_back(
            translate("StageTasks", "the left side %n pixels too far left", nullptr, -by));
    } else if (by > 0) {
        offs.push_back(
            translate("StageTasks", "the left side %n pixels too far right", nullptr, by));
    }
    if (const int by = offBy(drawn.right, truth.right); by < 0) {
        offs.push_back(
            translate("StageTasks", "the right side %n pixels too far left", nullptr, -by));
    } else if (by > 0) {
        offs.push_back(
            translate("StageTasks", "the right side %n pixels too far right", nullptr, by));
    }
    if (const int by = offBy(drawn.top, truth.top); by < 0) {
        offs.push_back(translate("StageTasks", "the top side %n pixels too high", nullptr, -by));
    } else if (by > 0) {
        offs.push_back(translate("StageTasks", "the top side %n pixels too low", nullptr, by));
    }
    if (const int by = offBy(drawn.bottom, truth.bottom); by < 0) {
        offs.push_back(translate("StageTasks", "the bottom side %n pixels too high", nullptr, -by));
    } else if (by > 0) {
        offs.push_back(translate("StageTasks", "the bottom side %n pixels too low", nullptr, by));
    }
    std::string sides = offs.front();
    for (std::size_t index = 1; index < offs.size(); ++index) {
        sides += ", " + offs[index];
    }
    return sides;
}

} // namespace

TestPart partOf(Task task)
{
    switch (task) {
    case Task::SignOfD1:
    case Task::SignOfD2:
    case Task::FirstInequality:
        return TestPart::FirstInequality;
    case Task::SignOfD3:
    case Task::SignOfD4:
    case Task::SecondInequality:
        return TestPart::SecondInequality;
    case Task::Verdict:
        return TestPart::Verdict;
    default:
        return TestPart::Rectangles;
    }
}

std::vector<Task> tasksBefore(int stage, const SegmentPair& pair)
{
    if (!explainStage(stage, pair).status) {
        return {};
    }
    switch (stage) {
    case 2:
        return {Task::SignOfD1, Task::SignOfD2, Task::FirstInequality};
    case 3:
        return {Task::SignOfD3, Task::SignOfD4, Task::SecondInequality};
    case 4:
        return {Task::RedRectangle, Task::BlueRectangle, Task::XRanges, Task::YRanges};
    case 5:
        return {Task::Verdict};
    default:
        return {};
    }
}

std::optional<std::size_t> termOf(Task task)
{
    switch (task) {
    case Task::SignOfD1:
        return 0;
    case Task::SignOfD2:
        return 1;
    case Task::SignOfD3:
        return 2;
    case Task::SignOfD4:
        return 3;
    default:
        return std::nullopt;
    }
}

std::optional<int> segmentOf(Task task)
{
    switch (task) {
    case Task::RedRectangle:
        return 1;
    case Task::BlueRectangle:
        return 2;
    default:
        return std::nullopt;
    }
}

bool takesValue(Task task)
{
    return termOf(task).has_value();
}

std::string taskText(Task task)
{
    if (const std::optional<std::size_t> term = termOf(task)) {
        //: A task in the window where the learner does each step; %1 is a cross product, as
        //: "d1 = (p3-p1)x(p2-p1)". Keep the formula as it is.
        return filledIn(translate("StageTasks", "%1: is it positive, negative or zero?"),
                        {crossFormula(*term)});
    }
    switch (task) {
    case Task::FirstInequality:
        //: Keep the formula as it is.
        return translate("StageTasks", "Does the first inequality, d1 * d2 <= 0, hold?");
    case Task::SecondInequality:
        return translate("StageTasks", "Does the second inequality, d3 * d4 <= 0, hold?");
    case Task::RedRectangle:
        //: The learner draws a segment's bounding rectangle on the board; the window wraps it.
        return translate("StageTasks",
                         "Draw the red bounding rectangle of p1p2 on the board: drag from one "
                         "corner to the other, or choose a corner with 1 or 2 and move it with "
                         "the arrow keys, with Shift by ten. Then check it.");
    case Task::BlueRectangle:
        return translate("StageTasks",
                         "Draw the blue bounding rectangle of p3p4 on the board: drag from one "
                         "corner to the other, or choose a corner with 1 or 2 and move it with "
                         "the arrow keys, with Shift by ten. Then check it.");
    case Task::XRanges:
        return translate("StageTasks", "Do the rectangles' x ranges overlap?");
    case Task::YRanges:
        return translate("StageTasks", "Do the rectangles' y ranges overlap?");
    default:
        return questionText(Question::Crossing);
    }
}

std::vector<std::string> taskAnswers(Task task)
{
    if (takesValue(task)) {
        //: A cross product's sign, on a button of the window where the learner does each step.
        return {translate("StageTasks", "Positive"), translate("StageTasks", "Negative"),
                translate("StageTasks", "Zero")};
    }
    switch (task) {
    case Task::FirstInequality:
    case Task::SecondInequality:
        //: Whether an inequality holds, on a button.
        return {translate("StageTasks", "It holds"), translate("StageTasks", "It does not hold")};
    case Task::RedRectangle:
    case Task::BlueRectangle:
        return {};
    case Task::XRanges:
    case Task::YRanges:
        return answersTo(Question::Rectangles);
    default:
        return answersTo(Question::Crossing);
    }
}

TaskCheck checkAnswer(Task task, const SegmentPair& pair, std::size_t chosen)
{
    if (const std::optional<std::size_t> term = termOf(task)) {
        return checkSign(*term, pair, chosen);
    }
    switch (task) {
    case Task::FirstInequality:
    case Task::SecondInequality:
        return checkInequality(task, pair, chosen);
    case Task::XRanges:
    case Task::YRanges:
        return checkRanges(task, pair, chosen);
    default: {
        const std::string reason = reasonFor(Question::Crossing, pair);
        if (chosen != rightAnswer(Question::Crossing, pair)) {
            //: The verdict answered wrong; %1 is why it is otherwise. The learner answers again.
            return {false, filledIn(translate("StageTasks", "Not so. %1 Try again."), {reason})};
        }
        return {true, filledIn(translate("StageTasks", "Right. %1"), {reason})};
    }
    }
}

ValueCheck checkValue(Task task, const SegmentPair& pair, std::string_view typed)
{
    constexpr auto lowest = std::numeric_limits<std::int64_t>::min();
    constexpr auto highest = std::numeric_limits<std::int64_t>::max();
    const std::string text(typed);
    if (!isWholeNumber(typed)) {
        //: A typed value refused; %1 is what was typed.
        return {ValueCheck::Refused,
                filledIn(translate("StageTasks", "\"%1\" is not a whole number: type digits, "
                                                 "after a minus sign for a negative value."),
                         {text})};
    }
    std::int64_t value = 0;
    const char* first = typed.data() + (typed.front() == '+' ? 1 : 0);
    if (std::from_chars(first, typed.data() + typed.size(), value).ec != std::errc()) {
        //: A typed value refused; %1 is what was typed, %2 and %3 the lowest and the highest
        //: 64-bit whole numbers.
        return {ValueCheck::Refused,
                filledIn(translate("StageTasks", "%1 lies beyond the 64-bit range, %2 to %3."),
                         {text, std::to_string(lowest), std::to_string(highest)})};
    }
    const std::size_t term = *termOf(task);
    const std::string name = "d" + std::to_string(term + 1);
    if (ExactProduct{value} != exactCross(pair, crossTerms[term])) {
        //: %1 is the value typed, %2 the cross product's name, as "d1".
        return {ValueCheck::Wrong,
                filledIn(translate("StageTasks",
                                   "%1 is not the value of %2. Try again, or choose its sign."),
                         {std::to_string(value), name})};
    }
    //: %1 is the cross product with its value, as "d1 = -17000".
    return {ValueCheck::Right, filledIn(translate("StageTasks", "Right: %1. Now choose its sign."),
                                        {crossValue(pair, term)})};
}

TaskCheck checkRectangle(Task task, const SegmentPair& pair, BoardRectangle drawn)
{
    const BoardRectangle truth = boundingRectangle(pair, *segmentOf(task));
    if (drawn == truth) {
        //: The rectangle drawn is the bounding rectangle; %1 and %2 are its ranges, as "100 to
        //: 200".
        return {true, filledIn(translate("StageTasks", "Right: exact, x %1 and y %2."),
                               {rangeInWords(truth.left, truth.right),
                                rangeInWords(truth.top, truth.bottom)})};
    }
    return {false, tryAgain(sidesOff(drawn, truth))};
}

void TaskCounts::done(Task task, bool rightAtFirstTry)
{
    Count& count = counts[static_cast<std::size_t>(partOf(task))];
    ++count.done;
    count.right += rightAtFirstTry ? 1 : 0;
}

std::string TaskCounts::text() const
{
    std::string text;
    for (const TestPart part : testParts) {
        const Count& count = counts[static_cast<std::size_t>(part)];
        if (count.done == 0) {
            continue;
        }
        if (!text.empty()) {
            text += "; ";
        }
        text += partCount(part, count.right, count.done);
    }
    return text;
}
