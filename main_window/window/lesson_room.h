// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class Announcer;
class Explanation;
class Lesson;
class LessonWalk;
class WindowCommands;

// The room a lesson opened sets: the modes it names on and the others off, the challenge it sets
// chosen, and its title said before its first pair.
class LessonRoom : public QObject
{
    Q_OBJECT

public:
    LessonRoom(QObject* parent, WindowCommands& commands, const Explanation& explanation,
               const LessonWalk& walk, Announcer& announcer);

    void setFor(const Lesson& lesson);

private:
    WindowCommands& commands;
    const Explanation& explanation;
    const LessonWalk& walk;
    Announcer& announcer;
};
