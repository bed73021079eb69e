// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "step_numbers.h"

#include "exact_cross.h"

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
    const CrossTerm term = crossTerms[index];
    text += 'd';
    text += static_cast<char>('1' + index);
    text += " = (";
    appendPointName(text, term.a);
    text += '-';
    appendPointName(text, term.origin);
    text += ")x(";
    appendPointName(text, term.b);
    text += '-';
    appendPointName(text, term.origin);
    text += ") = ";
    const Point origin = pointAt(pair, term.origin);
    appendDifference(text, origin, pointAt(pair, term.a));
    text += 'x';
    appendDifference(text, origin, pointAt(pair, term.b));
    text += " = ";
    appendDecimal(text, exactCross(pair, term));
    text += '\n';
}

// "d1 * d2 = -119000000" while the inequality is asked, "d1 * d2 = -119000000 <= 0: holds" once
// it is answered.
void appendRelation(std::string& text, const SegmentPair& pair, std::size_t firstIndex,
                    std::optional<bool> holds)
{
    text += 'd';
    text += static_cast<char>('1' + firstIndex);
    text += " * d";
    text += static_cast<char>('2' + firstIndex);
    text += " = ";
    appendProduct(text, exactCross(pair, crossTerms[firstIndex]),
                  exactCross(pair, crossTerms[firstIndex + 1]));
    if (holds) {
        text += *holds ? " <= 0: holds" : " <= 0: does not hold";
    }
    text += '\n';
}

void appendRange(std::string& text, std::int32_t a, std::int32_t b)
{
    appendInteger(text, std::min(a, b));
    text += "..";
    appendInteger(text, std::max(a, b));
}

// "first: x 100..200, y 100..200"
void appendRectangle(std::string& text, const char* name, Point a, Point b)
{
    text += name;
    text += ": x ";
    appendRange(text, a.x, b.x);
    text += ", y ";
    appendRange(text, a.y, b.y);
    text += '\n';
}

void appendOverlaps(std::string& text, const SegmentPair& pair)
{
    const bool x = rangesOverlap(pair.p1.x, pair.p2.x, pair.p3.x, pair.p4.x);
    const bool y = rangesOverlap(pair.p1.y, pair.p2.y, pair.p3.y, pair.p4.y);
    text += x ? "x ranges overlap, " : "x ranges do not overlap, ";
    text += y ? "y ranges overlap\n" : "y ranges do not overlap\n";
}

template <class Visit> void forEachLine(std::string_view text, Visit visit)
{
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        visit(text.substr(start, end - start));
        start = end + 1;
    }
}

const char* decisionText(Decision decision)
{
    switch (decision) {
    case Decision::FirstInequalityFails:
        return "Decided by d1 * d2 > 0: the segments do not cross.";
    case Decision::SecondInequalityFails:
        return "Decided by d3 * d4 > 0: the segments do not cross.";
    case Decision::RectanglesApart:
        return "Decided by the rectangles, which do not cross: the segments do not cross.";
    default:
        return "Decided by both inequalities and the rectangles: the segments cross.";
    }
}

} // namespace

std::string stepNumbersText(const SegmentPair& pair, const Explained& explained)
{
    const int asked = explained.partsShown();
    const int answered = explained.partsAnswered();
    if (asked == 0) {
        return explained.partsAsked() == 0
                   ? "Press Step to see the numbers of the test."
                   : "Press Step and answer its question to see the numbers of the test.";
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
        appendRectangle(text, "first", pair.p1, pair.p2);
        appendRectangle(text, "second", pair.p3, pair.p4);
        appendOverlaps(text, pair);
    }
    if (explained.decidedBy) {
        text += decisionText(*explained.decidedBy);
    } else {
        text.pop_back(); // the last line's break
    }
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
        return "Click the ends still to place on the board: p2, then p3 and p4.";
    case 2:
        return "Click the ends still to place on the board: p3, then p4.";
    case 3:
        return "Click the end still to place on the board: p4.";
    default:
        return "Define a pair first: type its ends and press Construct, press Random, or click "
               "four points on the board.";
    }
}
