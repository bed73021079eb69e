// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pair_in_words.h"

#include "translation.h"

namespace {

std::string point(Point p)
{
    return std::to_string(p.x) + ", " + std::to_string(p.y);
}

} // namespace

std::string pairInWords(const SegmentPair& pair, std::string_view caseName)
{
    //: A pair as a screen reader says it: %1 to %4 are its ends, as "100, 120".
    std::string words = filledIn(translate("PairInWords", "first segment from %1 to %2; "
                                                          "second segment from %3 to %4"),
                                 {point(pair.p1), point(pair.p2), point(pair.p3), point(pair.p4)});
    if (caseName.empty()) {
        return words;
    }
    return std::string(caseName) + ": " + words;
}
