// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pair_text.h"

#include "field_bounds.h"
#include "integer_text.h"
#include "segment_captions.h"
#include "translation.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr std::array<const char*, 8> names{"x1", "y1", "x2", "y2", "x3", "y3", "x4", "y4"};

std::string withoutCaptions(std::string_view text, std::vector<std::string> captions)
{
    // The longest first, so that a caption that holds a shorter one goes whole.
    std::sort(captions.begin(), captions.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    std::string rest(text);
    for (const std::string& caption : captions) {
        if (caption.empty()) {
            continue;
        }
        for (std::size_t at = rest.find(caption); at != std::string::npos;
             at = rest.find(caption, at)) {
            rest.replace(at, caption.size(), " ");
        }
    }
    return rest;
}

std::vector<std::string_view> wordsOf(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (start < text.size()) {
        while (start < text.size() && isPairSeparator(text[start])) {
            ++start;
        }
        std::size_t end = start;
        while (end < text.size() && !isPairSeparator(text[end])) {
            ++end;
        }
        if (end > start) {
            words.push_back(text.substr(start, end - start));
        }
        start = end;
    }
    return words;
}

PairReading problem(std::string text)
{
    return {std::nullopt, std::move(text)};
}

// The first character of the UTF-8 text from `at` on, as a code point; an invalid byte stands for
// itself.
std::uint32_t codePointAt(std::string_view text, std::size_t at)
{
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const int length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
    if (length == 1 || at + length > text.size()) {
        return lead;
    }
    std::uint32_t point = lead & (0x7fu >> length);
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xc0) != 0x80) {
            return lead;
        }
        point = (point << 6) | (byte(at + i) & 0x3f);
    }
    return point;
}

// Characters that look like a space or a minus sign but are neither, which text from a word
// processor or a web page brings along.
std::string lookalikeName(std::uint32_t point)
{
    // Each names the character that a problem message says a word holds.
    switch (point) {
    case 0x00a0:
        return translate("PairText", "a no-break space");
    case 0x2007:
        return translate("PairText", "a figure space");
    case 0x2009:
        return translate("PairText", "a thin space");
    case 0x200b:
        return translate("PairText", "a zero-width space");
    case 0x202f:
        return translate("PairText", "a narrow no-break space");
    case 0xfeff:
        return translate("PairText", "a zero-width no-break space");
    case 0x2212:
        return translate("PairText", "a minus sign, not a hyphen");
    default:
        return {};
    }
}

// Why a word is no whole number, naming what in it a user cannot see there: a character beyond
// plain ASCII or a control character, as U+XXXX.
std::string notAWholeNumber(std::string_view word)
{
    for (std::size_t at = 0; at < word.size(); ++at) {
        const auto byte = static_cast<unsigned char>(word[at]);
        if (byte >= 0x20 && byte < 0x7f) {
            continue;
        }
        const std::uint32_t point = codePointAt(word, at);
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(point));
        const std::string name = lookalikeName(point);
        if (name.empty()) {
            //: A paste's problem. %1 is the word as pasted, %2 a character's code, as U+00A0.
            return filledIn(translate("PairText",
                                      "\"%1\" is not a whole number (it holds %2); a pair takes "
                                      "eight whole numbers, in the order x1 y1 x2 y2 x3 y3 x4 y4."),
                            {word, code});
        }
        //: As above; %3 is the character's name, as "a no-break space".
        return filledIn(translate("PairText",
                                  "\"%1\" is not a whole number (it holds %2, %3); a pair takes "
                                  "eight whole numbers, in the order x1 y1 x2 y2 x3 y3 x4 y4."),
                        {word, code, name});
    }
    //: A paste's problem; %1 is the word as pasted.
    return filledIn(translate("PairText", "\"%1\" is not a whole number; a pair takes eight whole "
                                          "numbers, in the order x1 y1 x2 y2 x3 y3 x4 y4."),
                    {word});
}

// A spreadsheet's cells, between tabs and line breaks, that hold digits on both sides of a comma:
// numbers written with a decimal comma, which would otherwise be read as two whole numbers each.
std::optional<std::string> cellWithADecimalComma(std::string_view text)
{
    if (text.find('\t') == std::string_view::npos) {
        return std::nullopt;
    }
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("\t\r\n", start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view cell = text.substr(start, end - start);
        for (std::size_t comma = cell.find(','); comma != std::string_view::npos;
             comma = cell.find(',', comma + 1)) {
            if (comma > 0 && comma + 1 < cell.size() &&
                std::isdigit(static_cast<unsigned char>(cell[comma - 1])) &&
                std::isdigit(static_cast<unsigned char>(cell[comma + 1]))) {
                return std::string(cell);
            }
        }
        start = end + 1;
    }
    return std::nullopt;
}

} // namespace

bool isPairSeparator(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',' || c == ';' || c == '(' ||
           c == ')';
}

std::string copiedPairText(const std::string& firstSegment, const std::string& secondSegment)
{
    return segmentCaption(1) + ' ' + firstSegment + '\n' + segmentCaption(2) + ' ' + secondSegment;
}

std::vector<std::string> captionsInUse()
{
    return {englishSegmentCaptions[0], englishSegmentCaptions[1], segmentCaption(1),
            segmentCaption(2)};
}

PairReading pairFromText(std::string_view text)
{
    return pairFromText(text, captionsInUse());
}

PairReading pairFromText(std::string_view text, const std::vector<std::string>& captions)
{
    if (const std::optional<std::string> cell = cellWithADecimalComma(text)) {
        //: A paste's problem; %1 is the spreadsheet's cell, as "1,5".
        return problem(
            filledIn(translate("PairText", "\"%1\" looks like a number with a decimal comma; a "
                                           "pair takes eight whole numbers, in the order x1 y1 x2 "
                                           "y2 x3 y3 x4 y4."),
                     {*cell}));
    }
    const std::string rest = withoutCaptions(text, captions);
    const std::vector<std::string_view> words = wordsOf(rest);
    for (const std::string_view word : words) {
        if (!isWholeNumber(word)) {
            return problem(notAWholeNumber(word));
        }
    }
    if (words.size() != names.size()) {
        const int found = static_cast<int>(words.size());
        //: A paste's problem: how many numbers it found.
        return problem(translate("PairText",
                                 "Found %n numbers; a pair takes eight, in the order x1 y1 x2 y2 "
                                 "x3 y3 x4 y4.",
                                 nullptr, found));
    }
    std::array<std::int32_t, 8> values{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int maximum = i % 2 == 0 ? typedXMaximum : typedYMaximum;
        const std::optional<std::int32_t> value = integerFromText(words[i]);
        if (!value || *value < typedMinimum || *value > maximum) {
            //: A paste's problem: %1 is a coordinate's name, as x1, %2 its number as pasted,
            //: %3 and %4 the lowest and highest its field takes.
            return problem(filledIn(
                translate("PairText", "%1 is %2, outside its range %3 to %4."),
                {names[i], words[i], std::to_string(typedMinimum), std::to_string(maximum)}));
        }
        values[i] = *value;
    }
    return {SegmentPair{{values[0], values[1]},
                        {values[2], values[3]},
                        {values[4], values[5]},
                        {values[6], values[7]}},
            {}};
}
