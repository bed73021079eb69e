// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spoken_words.h"

#include <array>
#include <regex>
#include <utility>

namespace {

// In order: the cross products before the differences inside them, the ranges before the signs of
// their ends, the comparisons before the signs of the numbers they hold.
const std::array<std::pair<std::regex, const char*>, 9>& rewrites()
{
    static const std::array<std::pair<std::regex, const char*>, 9> rules{{
        {std::regex(R"(\(([^()]*)\)x\(([^()]*)\))"), "the cross product of $1 and $2"},
        {std::regex(R"((p[1-4])-(p[1-4]))"), "$1 minus $2"},
        {std::regex(R"((-?\d+)\.\.(-?\d+))"), "$1 to $2"},
        {std::regex(R"( ?<= ?0 is true)"), " is at most zero"},
        {std::regex(R"( ?<= ?0\b)"), " is at most zero"},
        {std::regex(R"( ?> ?0\b)"), " is greater than zero"},
        {std::regex(R"((^|[ (,])-(\d))"), "$1minus $2"},
        {std::regex(R"( ?\* ?)"), " times "},
        {std::regex(R"( = )"), " equals "},
    }};
    return rules;
}

} // namespace

std::string inWords(std::string_view written)
{
    std::string words(written);
    for (const auto& [pattern, replacement] : rewrites()) {
        words = std::regex_replace(words, pattern, replacement);
    }
    return words;
}
