// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rectangle_sketch.h"
#include "results.h"
#include "stage_tasks.h"

#include <QObject>
#include <optional>
#include <vector>

class Announcer;
class Board;
class Explanation;
class QAction;
class QFont;
class QRect;
class QWidget;
class TaskWindow;
class WindowCommands;

// Do each step yourself (F7): before Step performs a stage, the learner does the stage's work,
// task by task, in the task window and to a screen reader: the signs of its cross products (their
// values too, if the learner likes), whether its inequality holds, each bounding rectangle drawn
// on the board, whether the ranges overlap, the verdict. Each answer is checked and told in the
// stage's numbers; a wrong one is tried again. Once the last task is done, or Show me (or Step
// again) asks for it, the stage is performed. The count of each part of the test is kept for the
// session.
class StageDoer : public QObject
{
    Q_OBJECT

public:
    StageDoer(QWidget& mainWindow, Board& board, const Explanation& explanation,
              const WindowCommands& commands, Announcer& announcer);

    // The coming stage's tasks put: whether they were. While they are asked, Step shows the stage
    // instead; while their window is closed, Step asks them again.
    bool askFirst();
    // Step back, Restart, a move or a new pair took the stage and those after it back: their tasks
    // and what the board shows of them go, and the task window with them.
    void forgetFrom(int stage);
    // The presentation view opened, with the room beside its board and its type, or closed.
    void askOver(QWidget* view, const QRect& room, const QFont& type);

    // Whether a rectangle is being drawn: the board's pointer draws it rather than moving ends.
    bool drawsOnTheBoard() const;
    // The pointer of a view of the board, in board pixels, as the presentation view gives it.
    void pressAt(Point pixel);
    void dragTo(Point pixel);
    void letGoAt(Point pixel);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // The stage's tasks done, or shown: the stage is to be performed.
    void stageDone();
    // A rectangle began or ceased to be drawn on the board.
    void drawingChanged();
    // Every answer, the wrong tries too, for the session's results.
    void answerGiven(const GivenAnswer& given);

private:
    void turned(bool on);
    void askTask(const QString& toldBefore);
    void answer(int chosen);
    void checkTypedValue(const QString& typed);
    void checkDrawnRectangle();
    void checked(const TaskCheck& check, const GivenAnswer& given);
    void showMe();
    void finishStage(const QString& told);
    void chooseCorner(int corner);
    void moveCornerBy(Point step);
    void sayCorner();
    void showSketches();
    void clearTasks();
    TaskWindow& window();

    QWidget& mainWindow;
    Board& board;
    const Explanation& explanation;
    const WindowCommands& commands;
    const QAction& doCommand;
    Announcer& announcer;
    TaskCounts counts;
    std::vector<Task> tasks; // the open stage's, from the one asked now on
    int tasksStage = 0;
    bool firstTry = true;
    std::optional<RectangleSketch> sketch;      // the rectangle being drawn
    std::optional<BoardRectangle> redRectangle; // the first one, once it is right
    bool dragging = false;
    TaskWindow* taskWindow = nullptr; // made when first asked, or the view first opens
};
