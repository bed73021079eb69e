// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translation.h"

namespace {

// Looks texts up through one function pointer shared by the whole program, and fills numbers and
// arguments into them. Until setTextLookup puts in another lookup, translate ends here, where the
// English comes back with its %n replaced.
std::string inEnglish(const char*, const char* text, const char*, int count)
{
    std::string result(text);
    if (count >= 0) {
        const std::string number = std::to_string(count);
        for (std::size_t at = result.find("%n"); at != std::string::npos;
             at = result.find("%n", at + number.size())) {
            result.replace(at, 2, number);
        }
    }
    return result;
}

TextLookup lookupInUse = inEnglish;

} // namespace

void setTextLookup(TextLookup lookup)
{
    // Null brings the English lookup back, so translate can call the pointer without a check.
    lookupInUse = lookup ? lookup : inEnglish;
}

std::string translate(const char* context, const char* english, const char* disambiguation,
                      int count)
{
    return lookupInUse(context, english, disambiguation, count);
}

std::string filledIn(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    const std::string_view* values = arguments.begin();
    std::string text;
    text.reserve(pattern.size() + 16 * arguments.size());
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char next = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
        const auto index = static_cast<std::size_t>(next - '1');
        // A number with no argument stays as written: with two arguments, %3 has index 2, which is
        // not below 2, so its percent sign is copied like any other character.
        if (pattern[at] == '%' && next >= '1' && next <= '9' && index < arguments.size()) {
            text += values[index];
            ++at;
        } else {
            text += pattern[at];
        }
    }
    return text;
}
