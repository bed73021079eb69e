// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "results.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class LessonWalk;
class QWidget;
class ResultsWindow;

// Every answer the learner gives in the session (a prediction, a stage's task done by hand, a
// challenge checked), kept with its time and the pair's case; the results window shows their
// counts and the wrong ones, and Save the results writes them as a spreadsheet's file, whole or
// not at all, with the learner's name, asked the first time and remembered.
class ResultsKeeper : public QObject
{
    Q_OBJECT

public:
    ResultsKeeper(QWidget& mainWindow, const LessonWalk& walk);

    void add(GivenAnswer given);
    bool empty() const { return results.empty(); }
    // Results...: the window beside the main window, kept up to date while it is open.
    void showWindow();
    // Save the results...: a failure is said; a cancel does nothing.
    void save();
    // Where the file is saved and what the learner's name is, in place of the dialogs: for tests.
    void setSaveFileNameSource(std::function<QString()> source);
    void setLearnerNameSource(std::function<std::optional<QString>()> source);

signals:
    void added();
    void saved(const QString& fileName);

private:
    std::optional<QString> learnerName();
    QString overview() const;

    QWidget& mainWindow;
    const LessonWalk& walk;
    Results results;
    std::function<QString()> saveFileNameSource;
    std::function<std::optional<QString>()> learnerNameSource;
    ResultsWindow* window = nullptr; // made when first shown
    QString lastPath;
};
