// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keys_with_nothing_to_do.h"

#include "announcer.h"
#include "explanation.h"
#include "lesson_walk.h"
#include "window_commands.h"

#include <QAction>
#include <QKeyEvent>

// Matches a pressed key with the shortcuts of disabled commands and has the announcer give the
// reason. The window asks sayWhy() first and handles the key as usual when it returns false.
KeysWithNothingToDo::KeysWithNothingToDo(const WindowCommands& commands,
                                         const Explanation& explanation, const LessonWalk& walk,
                                         Announcer& announcer)
    : commands(commands), explanation(explanation), walk(walk), announcer(announcer)
{
}

bool KeysWithNothingToDo::sayWhy(const QKeyEvent& pressed) const
{
    // The modifiers are part of the key, so Shift with a key does not match a shortcut without
    // Shift.
    const QKeySequence key(pressed.keyCombination());
    const auto names = [this, &key](Command command) {
        const QAction* action = commands.action(command);
        return !action->isEnabled() && action->shortcuts().contains(key);
    };
    // With no pair shown, as on a cleared board, a disabled command is not at a lesson's end or a
    // conclusion, and nothing is said.
    const bool inALesson = walk.isOpened() && explanation.shownPair();
    if (names(Command::Step) && explanation.shownPair()) {
        announcer.sayExplanationComplete(commands.keyText(Command::Restart));
    } else if (names(Command::NextPair) && inALesson) {
        announcer.sayLessonEnd(true);
    } else if (names(Command::PreviousPair) && inALesson) {
        announcer.sayLessonEnd(false);
    } else {
        return false;
    }
    return true;
}
