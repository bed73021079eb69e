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

// "d1 = (p3-p1)x(p2-p1) = (-50, 120)x(100, 100) = -17000"
void appendCross(std::string& text, const SegmentPair& pair, std::size_t index)
{
    text += crossWorking(pair, index);
    text += " = ";
    appendDecimal(text, exactCross(pair, crossTerms[index]));
    text += '\n';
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
// it is answered.
void appendRelation(std::string& lines, const SegmentPair& pair, std::size_t firstIndex,
                    std::optional<bool> holds)
{
    std::string text = productText(pair, firstIndex);
    if (holds) {
        //: %1 is "d1 * d2 = -119000000", a product of two cross products; keep "<= 0".
        text = filledIn(*holds ? translate("StepNumbers", "%1 <= 0: holds")
                               //: As above, when the inequality is false.
                               : translate("StepNumbers", "%1 <= 0: does not hold"),
                        {text});
    }
    lines += text;
    lines += '\n';
}

std::string range(std::int32_t a, std::int32_t b)
{
    std::string text;
    appendInteger(text, std::min(a, b));
    text += "..";
    appendInteger(text, std::max(a, b));
    return text;
}

// "first: x 100..200, y 100..200"
void appendRectangles(std::string& text, const SegmentPair& pair)
{
    //: The first segment's bounding rectangle: %1 its x range, %2 its y range, as "100..200".
    text += filledIn(translate("StepNumbers", "first: x %1, y %2"),
                     {range(pair.p1.x, pair.p2.x), range(pair.p1.y, pair.p2.y)});
    text += '\n';
    //: As above, for the second segment's rectangle.
    text += filledIn(translate("StepNumbers", "second: x %1, y %2"),
                     {range(pair.p3.x, pair.p4.x), range(pair.p3.y, pair.p4.y)});
    text += '\n';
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

void appendOverlaps(std::string& text, const SegmentPair& pair)
{
    text += overlaps(rangesOverlap(pair.p1.x, pair.p2.x, pair.p3.x, pair.p4.x),
                     rangesOverlap(pair.p1.y, pair.p2.y, pair.p3.y, pair.p4.y));
    text += '\n';
}

template <class Visit> void forEachLine(std::string_view text, Visit visit)
{
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        visit(text.substr(start, end - start));
        start = end + 1;
    }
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

} // namespace

std::string stepNumbersText(const SegmentPair& pair, const Explained& explained)
{
    const int asked = explained.partsShown();
    const int answered = explained.partsAnswered();
    if (asked == 0) {
        return explained.partsAsked() == 0
                   ? translate("StepNumbers", "Press Step to see the numbers of the test.")
                   //: Said while Predict is on: Step asks a question first.
                   : translate("StepNumbers",
                               "Press Step and answer its question to see the numbers of the "
                               "test.");
    }
    const auto result = [answered](int part, bool holds) {
        return answered >= part ? std::optional<bool>(holds) : std::nullopt;
    };
    std::string text;
    text.reserve(512);
    appendCross(text, pair, 0);
    appendCross(text, pair, 1);
    appendRelation(text, pair, 0, result(1, firstInequality(pair)));
    if (asked >= 2) {
        appendCross(text, pair, 2);
        appendCross(text, pair, 3);
        appendRelation(text, pair, 2, result(2, secondInequality(pair)));
    }
    if (answered >= 3) {
        appendRectangles(text, pair);
        appendOverlaps(text, pair);
    }
    if (explained.decidedBy) {
        text += decisionText(*explained.decidedBy);
    } else {
        text.pop_back(); // the last line's break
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
    const std::string before = stepNumbersText(pair, previous);
    const std::string now = stepNumbersText(pair, explained);
    std::set<std::string_view> shownBefore;
    forEachLine(before, [&shownBefore](std::string_view line) { shownBefore.insert(line); });
    std::string added;
    forEachLine(now, [&](std::string_view line) {
        if (shownBefore.count(line) == 0) {
            added.append(added.empty() ? "" : "\n").append(line);
        }
    });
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
