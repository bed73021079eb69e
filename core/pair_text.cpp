// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pair_text.h"

#include "field_bounds.h"
#include "integer_text.h"
#include "segment_captions.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr std::array<const char*, 8> names{"x1", "y1", "x2", "y2", "x3", "y3", "x4", "y4"};
constexpr const char* order = "in the order x1 y1 x2 y2 x3 y3 x4 y4";

std::string withoutCaptions(std::string_view text)
{
    std::string rest(text);
    for (const std::string_view caption : segmentCaptions) {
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
const char* lookalikeName(std::uint32_t point)
{
    switch (point) {
    case 0x00a0:
        return "a no-break space";
    case 0x2007:
        return "a figure space";
    case 0x2009:
        return "a thin space";
    case 0x200b:
        return "a zero-width space";
    case 0x202f:
        return "a narrow no-break space";
    case 0xfeff:
        return "a zero-width no-break space";
    case 0x2212:
        return "a minus sign, not a hyphen";
    default:
        return nullptr;
    }
}

// What in a word that is no whole number a user cannot see there: a character beyond plain
// ASCII or a control character, named as U+XXXX.
std::string hiddenCharacterIn(std::string_view word)
{
    for (std::size_t at = 0; at < word.size(); ++at) {
        const auto byte = static_cast<unsigned char>(word[at]);
        if (byte >= 0x20 && byte < 0x7f) {
            continue;
        }
        const std::uint32_t point = codePointAt(word, at);
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(point));
        const char* name = lookalikeName(point);
        return std::string(" (it holds ") + code + (name ? std::string(", ") + name : "") + ")";
    }
    return {};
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
    return std::string(segmentCaptions[0]) + ' ' + firstSegment + '\n' + segmentCaptions[1] + ' ' +
           secondSegment;
}

PairReading pairFromText(std::string_view text)
{
    if (const std::optional<std::string> cell = cellWithADecimalComma(text)) {
        return problem("\"" + *cell + "\" looks like a number with a decimal comma; a pair takes " +
                       "eight whole numbers, " + order + ".");
    }
    const std::string rest = withoutCaptions(text);
    const std::vector<std::string_view> words = wordsOf(rest);
    for (const std::string_view word : words) {
        if (!isWholeNumber(word)) {
            return problem("\"" + std::string(word) + "\" is not a whole number" +
                           hiddenCharacterIn(word) + "; a pair takes eight whole numbers, " +
                           order + ".");
        }
    }
    if (words.size() != names.size()) {
        return problem("Found " + std::to_string(words.size()) +
                       (words.size() == 1 ? " number" : " numbers") + "; a pair takes eight, " +
                       order + ".");
    }
    std::array<std::int32_t, 8> values{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int maximum = i % 2 == 0 ? typedXMaximum : typedYMaximum;
        const std::optional<std::int32_t> value = integerFromText(words[i]);
        if (!value || *value < typedMinimum || *value > maximum) {
            return problem(std::string(names[i]) + " is " + std::string(words[i]) +
                           ", outside its range " + std::to_string(typedMinimum) + " to " +
                           std::to_string(maximum) + ".");
        }
        values[i] = *value;
    }
    return {SegmentPair{{values[0], values[1]},
                        {values[2], values[3]},
                        {values[4], values[5]},
                        {values[6], values[7]}},
            {}};
}
