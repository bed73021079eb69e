// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "segment_pair.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A pair read from a text, or why the text gives none.
struct PairReading
{
    std::optional<SegmentPair> pair;
    std::string problem; // for the user, when there is no pair
};

// What may stand between the numbers of a pair.
bool isPairSeparator(char c);

// The two segments' coordinate texts as Ctrl+C copies them for a worksheet: a line each, after
// its caption.
std::string copiedPairText(const std::string& firstSegment, const std::string& secondSegment);

// The pair a text gives: eight whole numbers in the order x1 y1 x2 y2 x3 y3 x4 y4, each within its
// field's range, with spaces, tabs, line breaks, commas, semicolons or parentheses between them.
// The captions of copiedPairText, in English and in the reader's language, are passed over, so
// what the program copies it can read again.
// Where tabs part a spreadsheet's cells, a comma between digits is taken for a decimal comma and
// refused. A problem names a character in a word that cannot be seen there, such as a no-break
// space.
PairReading pairFromText(std::string_view text);

// The same, passing over the captions given: those of every language the program speaks, so that
// what it copied in one language it reads in another.
PairReading pairFromText(std::string_view text, const std::vector<std::string>& captions);

// The captions pairFromText passes over by itself.
std::vector<std::string> captionsInUse();
