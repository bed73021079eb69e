// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "question_window.h"
#include "segment_pair.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The task that the learner does before the coming stage: the question window, with a field for
// a cross product's value where the task asks its sign, and a button that checks the rectangle
// drawn where the task is to draw one, whose corners the keys choose (1, 2) and move (the arrows,
// with Shift by ten). Show me performs the stage instead.
class TaskWindow : public QuestionWindow
{
    Q_OBJECT

public:
    explicit TaskWindow(QWidget* mainWindow);

    // The task with its answers, after what the last one was told; with the value field, or drawn
    // on the board and checked. Whether a screen reader reads it, as ask() tells.
    bool askTask(const QString& task, const QStringList& answers, bool takesValue, bool drawn,
                 const QString& toldBefore);
    // The stage's last task done: what it was told and the count, the task's controls gone.
    void tellDone(const QString& told, const QString& score);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void valueTyped(const QString& value);
    void rectangleChecked();
    void cornerChosen(int corner);
    void cornerMovedBy(Point step);
    void showMe();

protected:
    QWidget* answeredWith() override;

private:
    QLabel* valueLabel = nullptr;
    QLineEdit* valueField = nullptr;
    QPushButton* checkButton = nullptr;
    QPushButton* showMeButton = nullptr;
    bool drawn = false;
};
