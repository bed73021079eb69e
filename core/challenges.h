// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "segment_pair.h"

#include <array>
#include <string>

// A case the learner builds to order, by any way of defining a pair, and has checked.
enum class Challenge {
    Crossing,
    FirstRulesOut,
    BothHoldApart,
    OnlySecondRulesOut,
    TouchingAtAnEnd,
    T,
    CollinearOverlapping,
    CollinearApart,
    ParallelApart,
};

inline constexpr std::array<Challenge, 9> challenges{
    Challenge::Crossing,
    Challenge::FirstRulesOut,
    Challenge::BothHoldApart,
    Challenge::OnlySecondRulesOut,
    Challenge::TouchingAtAnEnd,
    Challenge::T,
    Challenge::CollinearOverlapping,
    Challenge::CollinearApart,
    Challenge::ParallelApart,
};

// The challenge as a sentence, in the menu: "a pair whose segments cross".
std::string challengeText(Challenge challenge);

// Whether the pair meets the challenge, in the test's own terms: the signs of d1 to d4, the
// bounding rectangles, and which ends coincide.
bool meets(Challenge challenge, const SegmentPair& pair);

// What a check of the pair tells: that it meets the challenge, or which part of the test says
// otherwise, in the stage's numbers.
std::string challengeChecked(Challenge challenge, const SegmentPair& pair);
