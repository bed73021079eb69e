// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spoken_words.h"

#include <cctype>

namespace {

bool isDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

void replaceAll(std::string& text, std::string_view from, std::string_view to)
{
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// "(a)x(b)", with no parentheses inside a or b: "the cross product of a and b".
void sayCrossProducts(std::string& text)
{
    for (std::size_t open = text.find('('); open != std::string::npos;
         open = text.find('(', open + 1)) {
        const std::size_t close = text.find_first_of("()", open + 1);
        if (close == std::string::npos || text[close] != ')' ||
            text.compare(close, 3, ")x(") != 0) {
            continue;
        }
        const std::size_t secondClose = text.find_first_of("()", close + 3);
        if (secondClose == std::string::npos || text[secondClose] != ')') {
            continue;
        }
        std::string words = "the cross product of ";
        words.append(text, open + 1, close - open - 1);
        words += " and ";
        words.append(text, close + 3, secondClose - close - 3);
        text.replace(open, secondClose + 1 - open, words);
    }
}

// "p3-p1": "p3 minus p1".
void sayDifferencesOfPoints(std::string& text)
{
    for (std::size_t at = 1; at + 2 < text.size(); ++at) {
        if (text[at] == '-' && isDigit(text[at - 1]) && at >= 2 && text[at - 2] == 'p' &&
            text[at + 1] == 'p' && isDigit(text[at + 2])) {
            text.replace(at, 1, " minus ");
        }
    }
}

// "100..200": "100 to 200".
void sayRanges(std::string& text)
{
    for (std::size_t at = text.find(".."); at != std::string::npos; at = text.find("..", at)) {
        if (at > 0 && isDigit(text[at - 1]) && at + 2 < text.size() &&
            (isDigit(text[at + 2]) || text[at + 2] == '-')) {
            text.replace(at, 2, " to ");
        } else {
            at += 2;
        }
    }
}

// "-17000", at the start or after a space, a parenthesis or a comma: "minus 17000".
void sayNegativeNumbers(std::string& text)
{
    for (std::size_t at = 0; at + 1 < text.size(); ++at) {
        const bool startsANumber =
            at == 0 || text[at - 1] == ' ' || text[at - 1] == '(' || text[at - 1] == ',';
        if (text[at] == '-' && isDigit(text[at + 1]) && startsANumber) {
            text.replace(at, 1, "minus ");
        }
    }
}

} // namespace

std::string inWords(std::string_view written)
{
    std::string words(written);
    sayCrossProducts(words);
    sayDifferencesOfPoints(words);
    sayRanges(words);
    replaceAll(words, "<=0 is true", " is at most zero");
    replaceAll(words, " <= 0", " is at most zero");
    replaceAll(words, " > 0", " is greater than zero");
    sayNegativeNumbers(words);
    replaceAll(words, " * ", "*");
    replaceAll(words, "*", " times ");
    replaceAll(words, " = ", " equals ");
    return words;
}
