// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pair_in_words.h"

namespace {

void appendPoint(std::string& words, Point point)
{
    words += std::to_string(point.x);
    words += ", ";
    words += std::to_string(point.y);
}

void appendSegment(std::string& words, const char* which, Point from, Point to)
{
    words += which;
    words += " segment from ";
    appendPoint(words, from);
    words += " to ";
    appendPoint(words, to);
}

} // namespace

std::string pairInWords(const SegmentPair& pair, std::string_view caseName)
{
    std::string words;
    if (!caseName.empty()) {
        words.append(caseName).append(": ");
    }
    appendSegment(words, "first", pair.p1, pair.p2);
    words += "; ";
    appendSegment(words, "second", pair.p3, pair.p4);
    return words;
}
