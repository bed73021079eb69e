// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "step_numbers.h"

#include "exact_cross.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace {

void appendInteger(std::string& text, std::int64_t value)
{
    char digits[24];
    text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

void appendDecimal(std::string& text, ExactProduct value)
{
    if (value >= INT64_MIN && value <= INT64_MAX) {
        appendInteger(text, static_cast<std::int64_t>(value));
        return;
    }
    // The digits come from the remainders, negative for a negative value, so that no
    // magnitude has to be formed.
    char digits[48];
    char* first = digits + sizeof digits;
    const bool negative = value < 0;
    do {
        const int digit = static_cast<int>(value % 10);
        *--first = static_cast<char>('0' + (negative ? -digit : digit));
        value /= 10;
    } while (value != 0);
    if (negative) {
        *--first = '-';
    }
    text.append(first, digits + sizeof digits);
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

void appendRelation(std::string& text, const char* product, bool notPositive)
{
    text += product;
    text += notPositive ? " <= 0\n" : " > 0\n";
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
    const int announced = explained.partsAnnounced;
    if (announced == 0) {
        return "Press Step to see the numbers of the test.";
    }
    std::string text;
    text.reserve(512);
    appendCross(text, pair, 0);
    appendCross(text, pair, 1);
    appendRelation(text, "d1 * d2", firstInequality(pair));
    if (announced >= 2) {
        appendCross(text, pair, 2);
        appendCross(text, pair, 3);
        appendRelation(text, "d3 * d4", secondInequality(pair));
    }
    if (announced >= 3) {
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
