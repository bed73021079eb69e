// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cctype>
#include <string_view>

// A lesson line's text without the spaces, tabs and carriage returns around it.
inline std::string_view trimmed(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(" \t\r");
    if (start == std::string_view::npos) {
        return {};
    }
    return text.substr(start, text.find_last_not_of(" \t\r") - start + 1);
}

// Whether the text begins with the word, given in lower case, in any case: "Title:" and "TITLE:"
// alike.
inline bool startsWithWord(std::string_view text, std::string_view word)
{
    if (text.size() < word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) {
            return false;
        }
    }
    return true;
}

// The word is the text, in any case.
inline bool isWord(std::string_view text, std::string_view word)
{
    return text.size() == word.size() && startsWithWord(text, word);
}
