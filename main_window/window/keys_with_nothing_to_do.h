// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Announcer;
class Explanation;
class LessonWalk;
class QKeyEvent;
class WindowCommands;

// The key of a command that has nothing to do says why, which a screen reader would otherwise
// answer with the key's name alone: Step at a conclusion, Next or Previous pair at a lesson's end.
class KeysWithNothingToDo
{
public:
    KeysWithNothingToDo(const WindowCommands& commands, const Explanation& explanation,
                        const LessonWalk& walk, Announcer& announcer);

    // Whether the key was such a command's, and why it does nothing said.
    bool sayWhy(const QKeyEvent& pressed) const;

private:
    const WindowCommands& commands;
    const Explanation& explanation;
    const LessonWalk& walk;
    Announcer& announcer;
};
