// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spoken_words.h"

#include "figure_in_words.h"
#include "translation.h"

#include <cctype>
#include <charconv>
#include <cstdint>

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

// "(a)x(b)", with no parentheses inside a or b: "the cross product of a and b"; after "= " the
// words of its own that a language gives a cross product said as what something equals ("d1
// equals the cross product of a and b"), which many inflect.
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
        const std::string_view first = std::string_view(text).substr(open + 1, close - open - 1);
        const std::string_view second =
            std::string_view(text).substr(close + 3, secondClose - close - 3);
        const bool equalled = open >= 3 && text.compare(open - 3, 3, " = ") == 0;
        const std::string words =
            equalled
                //: Spoken for " = (%1)x(%2)" of the numbers window, as in "d1 equals the cross
                //: product of p3 minus p1 and p2 minus p1": the cross product as what d1 equals.
                ? filledIn(translate("SpokenWords", "equals the cross product of %1 and %2"),
                           {first, second})
                //: Spoken for "(%1)x(%2)", the cross product of two vectors, as "p3 minus p1",
                //: where it stands first, as in "the cross product of ... times ...".
                : filledIn(translate("SpokenWords", "the cross product of %1 and %2"),
                           {first, second});
        const std::size_t from = equalled ? open - 2 : open;
        text.replace(from, secondClose + 1 - from, words);
        open = from;
    }
}

// "p3-p1": "p3 minus p1".
void sayDifferencesOfPoints(std::string& text)
{
    //: Spoken for the "-" between two points, as in "p3 minus p1".
    const std::string minus = " " + translate("SpokenWords", "minus") + " ";
    for (std::size_t at = 1; at + 2 < text.size(); ++at) {
        if (text[at] == '-' && isDigit(text[at - 1]) && at >= 2 && text[at - 2] == 'p' &&
            text[at + 1] == 'p' && isDigit(text[at + 2])) {
            text.replace(at, 1, minus);
        }
    }
}

// "100..200": "100 to 200", in the words that a range of coordinates takes everywhere.
void sayRanges(std::string& text)
{
    for (std::size_t at = text.find(".."); at != std::string::npos; at = text.find("..", at)) {
        std::size_t first = at;
        while (first > 0 && isDigit(text[first - 1])) {
            --first;
        }
        if (first > 0 && text[first - 1] == '-') {
            --first;
        }
        std::size_t end = at + 2;
        if (end < text.size() && text[end] == '-') {
            ++end;
        }
        while (end < text.size() && isDigit(text[end])) {
            ++end;
        }
        const bool numbers =
            first < at && isDigit(text[at - 1]) && isDigit(text[end - 1]) && end > at + 2;
        if (!numbers) {
            at += 2;
            continue;
        }
        std::int32_t low = 0;
        std::int32_t high = 0;
        const char* const begin = text.data();
        if (std::from_chars(begin + first, begin + at, low).ec != std::errc() ||
            std::from_chars(begin + at + 2, begin + end, high).ec != std::errc()) {
            at += 2;
            continue;
        }
        const std::string words = rangeInWords(low, high);
        text.replace(first, end - first, words);
        at = first + words.size();
    }
}

// "-17000", at the start or after a space, a parenthesis or a comma: "minus 17000".
void sayNegativeNumbers(std::string& text)
{
    //: Spoken for the sign of a negative number, as in "minus 17000".
    const std::string minus = translate("SpokenWords", "minus") + " ";
    for (std::size_t at = 0; at + 1 < text.size(); ++at) {
        const bool startsANumber =
            at == 0 || text[at - 1] == ' ' || text[at - 1] == '(' || text[at - 1] == ',';
        if (text[at] == '-' && isDigit(text[at + 1]) && startsANumber) {
            text.replace(at, 1, minus);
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
    //: Spoken for the "<=0" that ends the Step1 and Step2 messages' inequality, as in "Checking
    //: if ... times ... is at most zero": what the message's translation keeps of its own words
    //: there (a verb, in German "ist") stays.
    const std::string atMostZero = " " + translate("SpokenWords", "is at most zero");
    //: How the Step1 and Step2 messages write their inequality's end, exactly as in their
    //: translations: it is spoken as "is at most zero" in the words above.
    replaceAll(words, translate("SpokenWords", "<=0 is true"), atMostZero);
    //: Spoken for "<= 0" after a value in the numbers window's lines, a clause of its own with
    //: its verb, as in "d1 times d2 equals minus 119000000, which is at most zero: holds".
    replaceAll(words, " <= 0", translate("SpokenWords", ", which is at most zero"));
    replaceAll(words, " > 0", " " + translate("SpokenWords", "is greater than zero"));
    sayNegativeNumbers(words);
    replaceAll(words, " * ", "*");
    //: Spoken for the "*" of a product.
    replaceAll(words, "*", " " + translate("SpokenWords", "times") + " ");
    //: Spoken for the "=" of the numbers window's lines.
    replaceAll(words, " = ", " " + translate("SpokenWords", "equals") + " ");
    return words;
}
