// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lesson_files.h"
#include "lesson_walk.h"

#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QWidget;
class WindowCommands;

// Open a lesson (Ctrl+O), the next and the previous pair (Ctrl+Page Down, Ctrl+Page Up, which a
// clicker can be set to send) and Save the lesson: the lesson's walk, with the files it is read
// from and written to. The window defines each pair the walk comes to.
class LessonCommands : public QObject
{
    Q_OBJECT

public:
    LessonCommands(QWidget& window, const WindowCommands& commands);

    const LessonWalk& walk() const { return lessonWalk; }
    LessonFiles& files() { return lessonFiles; }

    // A pair the window has defined, by any command.
    void addDefined(const LessonPair& pair) { lessonWalk.addDefined(pair); }
    // A lesson named on the command line.
    void openFile(const QString& path);
    // Several pairs pasted, a line each: a lesson if the user says so.
    void offerPasted(const LessonReading& reading);

signals:
    // A copy of the lesson's pair, for the window to define; the walk is at it already.
    void pairChosen(const LessonPair& pair);
    // A lesson opened, at its first pair, which has been chosen: the room it sets is to be set.
    void lessonOpened(const Lesson& lesson);
    void saved(const QString& fileName);
    void dialogClosed();

private:
    void open(const Lesson& lesson);
    // Another lesson is to replace the open one: `replace` does it, once the pairs the class added
    // to the open one are saved or the user has said to discard them.
    void replaceTheLesson(const std::function<void()>& replace);
    void openFromDialog();
    void nextPair();
    void previousPair();
    // Whether the lesson was written.
    bool save();

    QAction& openCommand;
    LessonWalk lessonWalk;
    LessonFiles lessonFiles;
};
