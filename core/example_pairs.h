// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "challenges.h"
#include "segment_pair.h"
#include "translation.h"

#include <array>

// A pair that shows one case the crossing test must get right, by the name a class knows it by:
// `name` in English, and in the reader's language from translatedName. Each is an answer to the
// challenge of building its case.
struct ExamplePair
{
    const char* name;
    SegmentPair pair;
    Challenge challenge;

    std::string translatedName() const { return translate("ExamplePairs", name); }
};

// Each within the coordinate fields' ranges, so that it can be typed as well.
inline constexpr std::array<ExamplePair, 8> examplePairs{{
    {markedText("ExamplePairs", "Crossing"),
     {{100, 100}, {200, 200}, {50, 220}, {150, 80}},
     Challenge::Crossing},
    {markedText("ExamplePairs", "Apart"),
     {{40, 60}, {140, 40}, {200, 200}, {320, 260}},
     Challenge::FirstRulesOut},
    // The second segment crosses the first's line beyond its end: only the second inequality
    // tells.
    //: An example's name: the segments lie apart, though the second crosses the line through
    //: the first (beyond the first segment's ends).
    {markedText("ExamplePairs", "Apart, across the first's line"),
     {{100, 100}, {200, 100}, {300, 50}, {300, 150}},
     Challenge::OnlySecondRulesOut},
    {markedText("ExamplePairs", "Parallel"),
     {{50, 50}, {150, 100}, {50, 150}, {150, 200}},
     Challenge::ParallelApart},
    {markedText("ExamplePairs", "Touching at an end"),
     {{60, 200}, {160, 100}, {160, 100}, {300, 180}},
     Challenge::TouchingAtAnEnd},
    {markedText("ExamplePairs", "One end on the other segment (a T)"),
     {{100, 100}, {200, 100}, {150, 100}, {150, 200}},
     Challenge::T},
    {markedText("ExamplePairs", "Collinear and overlapping"),
     {{40, 40}, {160, 160}, {100, 100}, {220, 220}},
     Challenge::CollinearOverlapping},
    // Both inequalities hold; only the rectangles tell that the segments do not meet.
    {markedText("ExamplePairs", "Collinear and apart"),
     {{40, 40}, {100, 100}, {160, 160}, {250, 250}},
     Challenge::CollinearApart},
}};
