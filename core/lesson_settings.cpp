// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson_settings.h"

#include "line_words.h"
#include "translation.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Turns a lesson file's mode and challenge lines into LessonSettings, and challenges back into
// their file words. readSetting picks the reader by the line's tag and passes on the text after
// it. Each reader checks its words against a key table and returns an empty string on success or a
// translated problem, in which case the settings stay as they were. The settings carry over from
// line to line, so an earlier challenge line affects how a later one is read.
constexpr std::string_view modesTag = "modes:";
constexpr std::string_view challengeTag = "challenge:";

constexpr std::array<std::pair<std::string_view, LessonMode>, 5> modeKeys{{
    {"names", LessonMode::NamesAndVectors},
    {"numbers", LessonMode::NumbersWindow},
    {"predict", LessonMode::Predict},
    {"do", LessonMode::DoEachStep},
    {"presentation", LessonMode::Presentation},
}};

// The order is part of the meaning: a key's index is used both as an index into challenges and as
// the Challenge value's number. "touching" is at 4, so it reads as challenges[4]; moving a key
// alone would make lesson files choose a different challenge.
constexpr std::array<std::string_view, 9> challengeKeys{
    "crossing", "first-rules-out",       "both-hold-apart", "only-second-rules-out", "touching",
    "t",        "collinear-overlapping", "collinear-apart", "parallel-apart"};

// Gathers the modes in a local list, so that a bad word late in the line leaves the settings
// untouched. An empty list still sets modes, to no modes at all, which differs from a lesson
// without the line.
std::string readModes(std::string_view list, LessonSettings& settings)
{
    std::vector<LessonMode> modes;
    while (!list.empty()) {
        // Without a comma, find gives npos, and the minimum takes the rest as the last word. From
        // "names, do", the first round removes six characters and the second removes three, not
        // four, as remove_prefix must not pass the end.
        const std::size_t comma = std::min(list.find(','), list.size());
        const std::string_view word = trimmed(list.substr(0, comma));
        list.remove_prefix(std::min(comma + 1, list.size()));
        if (word.empty()) {
            continue;
        }
        const auto known = std::find_if(modeKeys.begin(), modeKeys.end(), [word](const auto& key) {
            return isWord(word, key.first);
        });
        if (known == modeKeys.end()) {
            //: A lesson's line of modes names one that is none; keep the words of the modes as
            //: they are: a lesson file says them in English in every language.
            return filledIn(translate("LessonSettings",
                                      "\"%1\" is not a mode; the modes are names, numbers, "
                                      "predict, do and presentation."),
                            {word});
        }
        modes.push_back(known->second);
    }
    const auto named = [&modes](LessonMode mode) {
        return std::find(modes.begin(), modes.end(), mode) != modes.end();
    };
    if (named(LessonMode::Predict) && named(LessonMode::DoEachStep)) {
        return translate("LessonSettings", "predict and do are one at a time: name one of them.");
    }
    settings.modes = std::move(modes);
    return {};
}

std::string readChallenge(std::string_view word, LessonSettings& settings)
{
    const std::string_view key = trimmed(word);
    const auto known = std::find_if(challengeKeys.begin(), challengeKeys.end(),
                                    [key](std::string_view each) { return isWord(key, each); });
    if (known == challengeKeys.end()) {
        //: Keep the challenges' words as they are: a lesson file says them in English.
        return filledIn(translate("LessonSettings",
                                  "\"%1\" is not a challenge; the challenges are crossing, "
                                  "first-rules-out, both-hold-apart, only-second-rules-out, "
                                  "touching, t, collinear-overlapping, collinear-apart and "
                                  "parallel-apart."),
                        {key});
    }
    // Checked after the word itself, so an unknown second challenge is reported as unknown. The
    // first challenge stays.
    if (settings.challenge) {
        return translate("LessonSettings", "A lesson sets one challenge; this is a second.");
    }
    settings.challenge = challenges[static_cast<std::size_t>(known - challengeKeys.begin())];
    return {};
}

} // namespace

bool LessonSettings::names(LessonMode mode) const
{
    // False both where no modes line was read and where the line leaves this mode out; test modes
    // itself to tell these apart.
    return modes && std::find(modes->begin(), modes->end(), mode) != modes->end();
}

SettingLine readSetting(std::string_view line, LessonSettings& settings)
{
    if (startsWithWord(line, modesTag)) {
        return {true, readModes(line.substr(modesTag.size()), settings)};
    }
    if (startsWithWord(line, challengeTag)) {
        return {true, readChallenge(line.substr(challengeTag.size()), settings)};
    }
    return {};
}

std::string_view challengeKey(Challenge challenge)
{
    return challengeKeys[static_cast<std::size_t>(challenge)];
}
