// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The program's texts in the reader's language. Each is written in English where it is used, and
// looked up by a context and that English text; with no lookup set, the English is the text. The
// window sets the lookup to its toolkit's, which knows the language chosen at start-up.
using TextLookup = std::string (*)(const char* context, const char* english,
                                   const char* disambiguation, int count);
void setTextLookup(TextLookup lookup);

// The text in the reader's language. A `count` of 0 or more picks the plural form and stands for
// %n in it.
std::string translate(const char* context, const char* english,
                      const char* disambiguation = nullptr, int count = -1);

// A text to be translated where it is used rather than where it is written, marked so that the
// translators find it; translate it with `context`.
constexpr const char* markedText(const char* /*context*/, const char* english)
{
    return english;
}

// `pattern` with %1 to %9 replaced by the arguments in one pass, so that what an argument holds,
// % signs included, stays as it is. A translation may put them in any order.
std::string filledIn(std::string_view pattern, std::initializer_list<std::string_view> arguments);
