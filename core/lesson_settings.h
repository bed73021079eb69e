// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "challenges.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The modes a lesson may start in.
enum class LessonMode { NamesAndVectors, NumbersWindow, Predict, DoEachStep, Presentation };

// How a lesson sets the room when it opens, from lines of their own in its file, with the same
// words in every language: "Modes: names, numbers, predict, do, presentation" (those named on,
// the others off) and "Challenge: touching" (chosen in the Challenges menu).
struct LessonSettings
{
    std::optional<std::vector<LessonMode>> modes; // none where the lesson names none
    std::optional<Challenge> challenge;

    bool names(LessonMode mode) const;
};

// Whether the line, trimmed, is a setting, and what is wrong with it, if anything: a setting with
// a problem is reported as a bad line is, and sets nothing.
struct SettingLine
{
    bool isSetting = false;
    std::string problem;
};
SettingLine readSetting(std::string_view line, LessonSettings& settings);

// The word a challenge has in a lesson's file: "touching".
std::string_view challengeKey(Challenge challenge);
