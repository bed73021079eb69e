// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pair_text.h"

#include "field_bounds.h"
#include "integer_text.h"
#include "segment_captions.h"

#include <array>
#include <vector>

namespace {

constexpr std::array<const char*, 8> names{"x1", "y1", "x2", "y2", "x3", "y3", "x4", "y4"};
constexpr const char* order = "in the order x1 y1 x2 y2 x3 y3 x4 y4";

bool isSeparator(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',' || c == ';' || c == '(' ||
           c == ')';
}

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
        while (start < text.size() && isSeparator(text[start])) {
            ++start;
        }
        std::size_t end = start;
        while (end < text.size() && !isSeparator(text[end])) {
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

} // namespace

std::string copiedPairText(const std::string& firstSegment, const std::string& secondSegment)
{
    return std::string(segmentCaptions[0]) + ' ' + firstSegment + '\n' + segmentCaptions[1] + ' ' +
           secondSegment;
}

PairReading pairFromText(std::string_view text)
{
    const std::string rest = withoutCaptions(text);
    const std::vector<std::string_view> words = wordsOf(rest);
    for (const std::string_view word : words) {
        if (!isSignAndDigits(word) || word.find_first_of("0123456789") == std::string_view::npos) {
            return problem("\"" + std::string(word) + "\" is not a whole number; a pair takes " +
                           "eight whole numbers, " + order + ".");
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
