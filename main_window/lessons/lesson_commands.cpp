// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson_commands.h"

#include "window_commands.h"

#include <QAction>
#include <QWidget>

// Links the menu commands to the lesson's walk and its files, and tells the window by signals
// which pair to define. Opening from the dialog or from pasted text first passes through the
// question about unsaved additions, while a path given directly is opened at once. Both ways end
// in open(), which chooses the first pair before it announces the lesson.
LessonCommands::LessonCommands(QWidget& window, const WindowCommands& commands)
    : QObject(&window), openCommand(*commands.action(Command::OpenLesson)), lessonFiles(window)
{
    connect(&openCommand, &QAction::triggered, this, &LessonCommands::openFromDialog);
    connect(commands.action(Command::NextPair), &QAction::triggered, this,
            &LessonCommands::nextPair);
    connect(commands.action(Command::PreviousPair), &QAction::triggered, this,
            &LessonCommands::previousPair);
    connect(commands.action(Command::SaveLesson), &QAction::triggered, this, &LessonCommands::save);
}

void LessonCommands::openFile(const QString& path)
{
    if (const std::optional<Lesson> lesson = lessonFiles.open(path)) {
        open(*lesson);
    }
}

void LessonCommands::offerPasted(const LessonReading& reading)
{
    // Answered later, perhaps in the middle of point entry, which a lesson's pair waits for.
    lessonFiles.offerPasted(reading, [this](const Lesson& lesson) {
        // The lesson is captured by value because the question about saving may hold this step
        // back until after the outer callback has returned.
        replaceTheLesson([this, lesson] {
            if (openCommand.isEnabled()) {
                open(lesson);
            }
        });
    });
}

void LessonCommands::open(const Lesson& lesson)
{
    lessonWalk.open(lesson);
    // Needs a lesson with at least one pair; the file reader turns away one with none.
    const LessonPair first = lessonWalk.lesson().at(0);
    emit pairChosen(first);
    emit lessonOpened(lessonWalk.lesson());
}

void LessonCommands::openFromDialog()
{
    replaceTheLesson([this] {
        const std::optional<Lesson> lesson = lessonFiles.openFromDialog();
        emit dialogClosed();
        if (lesson) {
            open(*lesson);
        }
    });
}

void LessonCommands::replaceTheLesson(const std::function<void()>& replace)
{
    // With nothing unsaved the replacement runs at once, without a question.
    const std::size_t added = lessonWalk.unsavedAdditions();
    if (added == 0) {
        replace();
        return;
    }
    lessonFiles.askToSaveFirst(
        added,
        [this, replace] {
            // A save that is cancelled or fails gives false, and the open lesson then stays.
            if (save()) {
                replace();
            }
        },
        replace);
}

void LessonCommands::nextPair()
{
    if (lessonWalk.hasNext()) {
        const LessonPair next = lessonWalk.next();
        emit pairChosen(next);
    }
}

void LessonCommands::previousPair()
{
    if (lessonWalk.hasPrevious()) {
        const LessonPair previous = lessonWalk.previous();
        emit pairChosen(previous);
    }
}

bool LessonCommands::save()
{
    const QString fileName = lessonFiles.save(lessonWalk.lesson());
    // Sent after a cancelled or failed save too, since the dialog has closed in each case.
    emit dialogClosed();
    if (fileName.isEmpty()) {
        return false;
    }
    // Reached only once the file is written, so additions still count as unsaved after a failure.
    lessonWalk.saved();
    emit saved(fileName);
    return true;
}
