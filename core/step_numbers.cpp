// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "step_numbers.h"

#include "exact_cross.h"
#include "translation.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

namespace {

void appendInteger(std::string& text, std::int64_t value)
{
    char digits[24];
    text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// A cross product has at most 21 decimal digits, a product of two at most 41.
using Digits = std::array<int, 24>;
using ProductDigits = std::array<int, 48>;

// The decimal digits of a value's magnitude, the lowest first. They come from the remainders, so
// that no magnitude has to be formed: the lowest 128-bit value has none.
std::size_t lowestDigitsFirst(ExactProduct value, Digits& digits)
{
    std::size_t count = 0;
    do {
        const int digit = static_cast<int>(value % 10);
        digits[count++] = digit < 0 ? -digit : digit;
        value /= 10;
    } while (value != 0);
    return count;
}

// digits[count - 1] down to digits[0].
template <std::size_t size>
void appendHighestFirst(std::string& text, bool negative, const std::array<int, size>& digits,
                        std::size_t count)
{
    if (negative) {
        text += '-';
    }
    while (count > 0) {
        text += static_cast<char>('0' + digits[--count]);
    }
}

void appendDecimal(std::string& text, ExactProduct value)
{
    Digits digits{};
    appendHighestFirst(text, value < 0, digits, lowestDigitsFirst(value, digits));
}

// a * b, which for two cross products can need 134 bits, more than any integer type here holds:
// multiplied out digit by digit.
void appendProduct(std::string& text, ExactProduct a, ExactProduct b)
{
    Digits aDigits{};
    Digits bDigits{};
    const std::size_t aCount = lowestDigitsFirst(a, aDigits);
    const std::size_t bCount = lowestDigitsFirst(b, bDigits);
    ProductDigits product{};
    for (std::size_t i = 0; i < aCount; ++i) {
        for (std::size_t j = 0; j < bCount; ++j) {
            product[i + j] += aDigits[i] * bDigits[j];
        }
    }
    std::size_t count = aCount + bCount;
    for (std::size_t i = 0; i + 1 < count; ++i) {
        product[i + 1] += product[i] / 10;
        product[i] %= 10;
    }
    while (count > 1 && product[count - 1] == 0) {
        --count;
    }
    const bool zero = count == 1 && product[0] == 0;
    appendHighestFirst(text, !zero && (a < 0) != (b < 0), product, count);
}

void appendPointName(std::string& text, End end)
{
    text += 'p';
    text += static_cast<char>('0' + pointNumber(end));
}

// (a - origin), whose components need up to 33 bits.
void appendDifference(std::string& text, Point origin, Point a)
{
    text += '(';
    appendInteger(text, std::int64_t{a.x} - origin.x);
    text += ", ";
    appendInteger(text, std::int64_t{a.y} - origin.y);
    text += ')';
}

// A line of the numbers as shown, and as said after the stage's message: without what the message
// says already (each cross product's formula, whether an inequality holds, what decided the
// crossing). Empty: not said at all.
struct NumbersLine
{
    std::string shown;
    std::string said;
};
using NumbersLines = std::vector<NumbersLine>;

// "d1 = (p3-p1)x(p2-p1) = (-50, 120)x(100, 100) = -17000", said as
// "d1 = (-50, 120)x(100, 100) = -17000"
void appendCross(NumbersLines& lines, const SegmentPair& pair, std::size_t index)
{
    std::string value = " = ";
    appendDecimal(value, exactCross(pair, crossTerms[index]));
    const std::string working = crossWorking(pair, index);
    const std::size_t formulaEnd = crossFormula(index).size();
    lines.push_back({working + value, working.substr(0, 2) + working.substr(formulaEnd) + value});
}

// "d1 * d2 = -119000000"
std::string productText(const SegmentPair& pair, std::size_t firstIndex)
{
    std::string text = "d";
    text += static_cast<char>('1' + firstIndex);
    text += " * d";
    text += static_cast<char>('2' + firstIndex);
    text += " = ";
    appendProduct(text, exactCross(pair, crossTerms[firstIndex]),
                  exactCross(pair, crossTerms[firstIndex + 1]));
    return text;
}

// "d1 * d2 = -119000000" while the inequality is asked, "d1 * d2 = -119000000 <= 0: holds" once
// it is answered, which the stage's message says.
void appendRelation(NumbersLines& lines, const SegmentPair& pair, std::size_t firstIndex,
                    std::optional<bool> holds)
{
    std::string text = productText(pair, firstIndex);
    if (!holds) {
        lines.push_back({text, text});
        return;
    }
    //: %1 is "d1 * d2 = -119000000", a product of two cross products; keep "<= 0".
    lines.push_back({filledIn(*holds ? translate("StepNumbers", "%1 <= 0: holds")
                                     //: As above, when the inequality is false.
                                     : translate("StepNumbers", "%1 <= 0: does not hold"),
                              {text}),
                     {}});
}

std::string range(std::int32_t a, std::int32_t b)
{
    std::string text;
    appendInteger(text, std::min(a, b));
    text += "..";
    appendInteger(text, std::max(a, b));
    return text;
}

void appendLine(NumbersLines& lines, const std::string& text)
{
    lines.push_back({text, text});
}

// "first: x 100..200, y 100..200"
void appendRectangles(NumbersLines& lines, const SegmentPair& pair)
{
    //: The first segment's bounding rectangle: %1 its x range, %2 its y range, as "100..200".
    appendLine(lines, filledIn(translate("StepNumbers", "first: x %1, y %2"),
                               {range(pair.p1.x, pair.p2.x), range(pair.p1.y, pair.p2.y)}));
    //: As above, for the second segment's rectangle.
    appendLine(lines, filledIn(translate("StepNumbers", "second: x %1, y %2"),
                               {range(pair.p3.x, pair.p4.x), range(pair.p3.y, pair.p4.y)}));
}

std::string overlaps(bool x, bool y)
{
    if (x && y) {
        //: The two bounding rectangles' x ranges and their y ranges.
        return translate("StepNumbers", "x ranges overlap, y ranges overlap");
    }
    if (x) {
        return translate("StepNumbers", "x ranges overlap, y ranges do not overlap");
    }
    if (y) {
        return translate("StepNumbers", "x ranges do not overlap, y ranges overlap");
    }
    return translate("StepNumbers", "x ranges do not overlap, y ranges do not overlap");
}

void appendOverlaps(NumbersLines& lines, const SegmentPair& pair)
{
    appendLine(lines, overlaps(rangesOverlap(pair.p1.x, pair.p2.x, pair.p3.x, pair.p4.x),
                               rangesOverlap(pair.p1.y, pair.p2.y, pair.p3.y, pair.p4.y)));
}

// The last line of the numbers at a conclusion. d1 to d4 are the cross products; keep the
// formulas as they are.
std::string decisionText(Decision decision)
{
    switch (decision) {
    case Decision::FirstInequalityFails:
        return translate("StepNumbers", "Decided by d1 * d2 > 0: the segments do not cross.");
    case Decision::SecondInequalityFails:
        return translate("StepNumbers", "Decided by d3 * d4 > 0: the segments do not cross.");
    case Decision::RectanglesApart:
        return translate("StepNumbers",
                         "Decided by the rectangles, which do not cross: the segments do not "
                         "cross.");
    default:
        return translate("StepNumbers",
                         "Decided by both inequalities and the rectangles: the segments cross.");
    }
}

// The numbers' lines so far; none before Step 1.
NumbersLines numbersLines(const SegmentPair& pair, const Explained& explained)
{
    const int asked = explained.partsShown();
    const int answered = explained.partsAnswered();
    NumbersLines lines;
    if (asked == 0) {
        return lines;
    }
    const auto result = [answered](int part, bool holds) {
        return answered >= part ? std::optional<bool>(holds) : std::nullopt;
    };
    appendCross(lines, pair, 0);
    appendCross(lines, pair, 1);
    appendRelation(lines, pair, 0, result(1, firstInequality(pair)));
    if (asked >= 2) {
        appendCross(lines, pair, 2);
        appendCross(lines, pair, 3);
        appendRelation(lines, pair, 2, result(2, secondInequality(pair)));
    }
    if (answered >= 3) {
        appendRectangles(lines, pair);
        appendOverlaps(lines, pair);
    }
    if (explained.decidedBy) {
        lines.push_back({decisionText(*explained.decidedBy), {}});
    }
    return lines;
}

} // namespace

std::string stepNumbersText(const SegmentPair& pair, const Explained& explained)
{
    const NumbersLines lines = numbersLines(pair, explained);
    if (lines.empty()) {
        return explained.partsAsked() == 0
                   ? translate("StepNumbers", "Press Step to see the numbers of the test.")
                   //: Said while Predict is on: Step asks a question first.
                   : translate("StepNumbers",
                               "Press Step and answer its question to see the numbers of the "
                               "test.");
    }
    std::string text;
    text.reserve(512);
    for (const NumbersLine& line : lines) {
        text.append(text.empty() ? "" : "\n").append(line.shown);
    }
    return text;
}

std::string crossFormula(std::size_t term)
{
    const CrossTerm cross = crossTerms[term];
    std::string text = "d";
    text += static_cast<char>('1' + term);
    text += " = (";
    appendPointName(text, cross.a);
    text += '-';
    appendPointName(text, cross.origin);
    text += ")x(";
    appendPointName(text, cross.b);
    text += '-';
    appendPointName(text, cross.origin);
    text += ')';
    return text;
}

std::string crossWorking(const SegmentPair& pair, std::size_t term)
{
    const CrossTerm cross = crossTerms[term];
    std::string text = crossFormula(term);
    text += " = ";
    const Point origin = pointAt(pair, cross.origin);
    appendDifference(text, origin, pointAt(pair, cross.a));
    text += 'x';
    appendDifference(text, origin, pointAt(pair, cross.b));
    return text;
}

std::string inequalityProduct(const SegmentPair& pair, int inequality)
{
    return productText(pair, 2 * static_cast<std::size_t>(inequality));
}

std::string decimalText(ExactProduct value)
{
    std::string text;
    appendDecimal(text, value);
    return text;
}

std::string crossValue(const SegmentPair& pair, std::size_t term)
{
    std::string text = "d" + std::to_string(term + 1) + " = ";
    appendDecimal(text, exactCross(pair, crossTerms[term]));
    return text;
}

std::string stepNumbersAdded(const SegmentPair& pair, const Explained& explained)
{
    if (explained.stagesDone == 0) {
        return {};
    }
    Explained previous = explainedBefore(explained.stagesDone);
    previous.resultsWait = explained.resultsWait;
    std::set<std::string> shownBefore;
    for (NumbersLine& line : numbersLines(pair, previous)) {
        shownBefore.insert(std::move(line.shown));
    }
    std::string added;
    for (const NumbersLine& line : numbersLines(pair, explained)) {
        if (!line.said.empty() && shownBefore.count(line.shown) == 0) {
            added.append(added.empty() ? "" : "\n").append(line.said);
        }
    }
    return added;
}

std::string whatToDoFirst(const EntryState& entry)
{
    const int endsFixed = (entry.EntrySegment - 1) * 2 + (entry.EntryPhase == 2 ? 1 : 0);
    switch (endsFixed) {
    case 1:
        //: Point entry: p1 to p4 are the ends the board's clicks place.
        return translate("StepNumbers",
                         "Click the ends still to place on the board: p2, then p3 and p4.");
    case 2:
        return translate("StepNumbers", "Click the ends still to place on the board: p3, then p4.");
    case 3:
        return translate("StepNumbers", "Click the end still to place on the board: p4.");
    default:
        return translate("StepNumbers",
                         "Define a pair first: type its ends and press Construct, press Random, "
                         "or click four points on the board.");
    }
}
