// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lesson.h"

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

// Lessons read from and written to files. What goes wrong, and the lines that give no pair, are
// told in a message beside the window; a file read is never changed.
class LessonFiles
{
    Q_DECLARE_TR_FUNCTIONS(LessonFiles)

public:
    explicit LessonFiles(QWidget& window) : window(window) {}

    // What the open and save dialogs would ask; empty: nothing chosen.
    void setOpenFileNameSource(std::function<QString()> source);
    void setSaveFileNameSource(std::function<QString()> source);

    // The lesson a file the open dialog asks for gives; none where nothing was chosen or the file
    // gives no pair.
    std::optional<Lesson> openFromDialog();
    std::optional<Lesson> open(const QString& path);
    // A paste of several pairs, a line each, offered as a lesson, which `open` takes if the user
    // says so.
    void offerPasted(const LessonReading& reading, std::function<void(const Lesson&)> open);
    // The lesson to a file the save dialog asks for; the name of the file written, without its
    // folder, or empty where nothing was written.
    QString save(const Lesson& lesson);
    // Before another lesson replaces one to which the class added pairs that are not saved: Save
    // performs `save`, Discard `discard`, Cancel nothing.
    void askToSaveFirst(std::size_t added, std::function<void()> save,
                        std::function<void()> discard);

private:
    QString problemLines(const std::vector<LessonProblem>& problems) const;

    QWidget& window;
    std::function<QString()> openFileNameSource;
    std::function<QString()> saveFileNameSource;
    QString lastPath; // opened or saved, where the dialogs begin
};
