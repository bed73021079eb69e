// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson_room.h"

#include "announcer.h"
#include "explanation.h"
#include "lesson.h"
#include "lesson_walk.h"
#include "window_commands.h"

#include <QAction>
#include <array>

// Brings the window's modes and challenge into line with an opened lesson by working the commands'
// own actions, then has the lesson announced.
LessonRoom::LessonRoom(QObject* parent, WindowCommands& commands, const Explanation& explanation,
                       const LessonWalk& walk, Announcer& announcer)
    : QObject(parent), commands(commands), explanation(explanation), walk(walk),
      announcer(announcer)
{
}

void LessonRoom::setFor(const Lesson& lesson)
{
    const LessonSettings& settings = lesson.settings();
    // A lesson without mode settings leaves the modes as they are; one whose settings name none of
    // the five turns them all off.
    if (settings.modes) {
        const std::array<std::pair<LessonMode, Command>, 5> modes{{
            {LessonMode::NamesAndVectors, Command::NamesAndVectors},
            {LessonMode::NumbersWindow, Command::NumbersWindow},
            {LessonMode::Predict, Command::Predict},
            {LessonMode::DoEachStep, Command::DoEachStep},
            {LessonMode::Presentation, Command::Presentation},
        }};
        for (const auto& [mode, command] : modes) {
            QAction* action = commands.action(command);
            // trigger() flips a checkable action, so it is called only where the mode differs;
            // otherwise a mode already right would be switched the wrong way.
            if (action->isChecked() != settings.names(mode)) {
                action->trigger();
            }
        }
    }
    if (settings.challenge) {
        commands.chooseChallenge(*settings.challenge);
    }
    // Said last, since switching a mode can speak too, as names and vectors does. The pair comes
    // from the explanation, which must already hold the lesson's first one.
    const SegmentPair& pair = explanation.state().pair;
    announcer.sayLessonOpened(lesson.title(), pair, walk.caseOf(pair));
}
