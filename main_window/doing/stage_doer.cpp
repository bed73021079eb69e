// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stage_doer.h"

#include "announcer.h"
#include "board.h"
#include "board_colours.h"
#include "explanation.h"
#include "spoken_question.h"
#include "task_window.h"
#include "window_commands.h"

#include <QAction>
#include <QMouseEvent>

namespace {

// Puts a stage's work to the learner as a queue of tasks, whose front is the one being asked.
// askFirst() fills the queue, askTask() shows its front, and each choice or rectangle goes through
// checked(), which leaves a wrong task open and takes a right one off. When the queue empties, or
// showMe() gives it up, finishStage() clears the state and emits stageDone(). A rectangle's sketch
// lasts from when its task is asked until it is right or the tasks are cleared; the mouse and the
// task window's keys both move its corners.
QStringList inWindowTexts(const std::vector<std::string>& texts)
{
    QStringList list;
    for (const std::string& text : texts) {
        list << QString::fromStdString(text);
    }
    return list;
}

// Where a rectangle drawn from the keys begins: the middle of the board.
constexpr Point boardMiddle{boardWidth / 2, boardHeight / 2};

} // namespace

StageDoer::StageDoer(QWidget& mainWindow, Board& board, const Explanation& explanation,
                     const WindowCommands& commands, Announcer& announcer)
    : QObject(&mainWindow), mainWindow(mainWindow), board(board), explanation(explanation),
      commands(commands), doCommand(*commands.action(Command::DoEachStep)), announcer(announcer)
{
    connect(&doCommand, &QAction::toggled, this, &StageDoer::turned);
    board.installEventFilter(this);
}

void StageDoer::turned(bool on)
{
    forgetFrom(1);
    // forgetFrom() withdraws the window only when tasks were open; this also closes one that still
    // shows what the last answer was told.
    if (!on && taskWindow != nullptr) {
        taskWindow->reject();
    }
    announcer.say(on ? tr("Doing each step yourself: Step asks you to do the stage first; Step "
                          "again, or Show me, performs it.")
                     : tr("Doing each step off."));
}

// True tells the caller not to perform the stage itself: either a task is now asked, or showMe()
// has already emitted stageDone(). False means that the mode is off or the stage has no tasks.
bool StageDoer::askFirst()
{
    if (!doCommand.isChecked()) {
        return false;
    }
    if (!tasks.empty()) {
        if (taskWindow->isVisible() && taskWindow->isAsking()) {
            showMe();
        } else {
            // The same task again: firstTry and the sketch are kept, so closing the window wipes
            // out neither a wrong try nor corners already drawn.
            askTask({});
        }
        return true;
    }
    const ViewerState& state = explanation.state();
    tasks = tasksBefore(state.StepState, state.pair);
    if (tasks.empty()) {
        return false;
    }
    tasksStage = state.StepState;
    firstTry = true;
    askTask({});
    return true;
}

// The task asked now, after what the last one was told.
void StageDoer::askTask(const QString& toldBefore)
{
    const Task task = tasks.front();
    const bool drawn = segmentOf(task).has_value();
    if (drawn && !sketch) {
        sketch.emplace(boardMiddle);
        emit drawingChanged();
    }
    showSketches();
    const QString asked = QString::fromStdString(taskText(task));
    const QStringList answers = inWindowTexts(taskAnswers(task));
    if (!window().askTask(asked, answers, takesValue(task), drawn, toldBefore)) {
        announcer.say(spokenQuestion(asked, answers, toldBefore));
    }
}

// Drawn tasks are left to checkDrawnRectangle(). `chosen` counts from 0, so key 1 gives 0.
void StageDoer::answer(int chosen)
{
    if (!tasks.empty() && !segmentOf(tasks.front())) {
        const SegmentPair& pair = explanation.state().pair;
        checked(checkAnswer(tasks.front(), pair, std::size_t(chosen)),
                taskGiven(tasks.front(), pair, std::size_t(chosen)));
    }
}

// A value is the learner's help on the way to a sign: only the sign is counted.
void StageDoer::checkTypedValue(const QString& typed)
{
    if (tasks.empty() || !takesValue(tasks.front()) || typed.isEmpty()) {
        return;
    }
    // This goes round checked(), so a wrong value leaves firstTry and the counts alone and emits
    // no answerGiven().
    const ValueCheck check =
        checkValue(tasks.front(), explanation.state().pair, typed.toStdString());
    const QString told = QString::fromStdString(check.told);
    window().note(told);
    announcer.say(told);
}

void StageDoer::checkDrawnRectangle()
{
    if (tasks.empty() || !sketch) {
        return;
    }
    const Task task = tasks.front();
    const SegmentPair& pair = explanation.state().pair;
    const BoardRectangle drawn = sketch->rectangle();
    const TaskCheck check = checkRectangle(task, pair, drawn);
    const GivenAnswer given = rectangleGiven(task, pair, drawn);
    if (check.right) {
        if (task == Task::RedRectangle) {
            redRectangle = sketch->rectangle();
        }
        // The sketch goes before checked() asks the next task: askTask() starts one in the middle
        // only when there is none, and would otherwise keep these corners. After a wrong try it
        // stays, to be corrected.
        sketch.reset();
        emit drawingChanged();
    }
    checked(check, given);
}

// A wrong answer leaves the task at the front with firstTry false, so wrong and then right ends in
// counts.done(task, false).
void StageDoer::checked(const TaskCheck& check, const GivenAnswer& given)
{
    emit answerGiven(given);
    const QString told = QString::fromStdString(check.told);
    if (!check.right) {
        firstTry = false;
        window().note(told);
        announcer.say(told);
        return;
    }
    counts.done(tasks.front(), firstTry);
    tasks.erase(tasks.begin());
    firstTry = true;
    if (tasks.empty()) {
        finishStage(told);
    } else {
        askTask(told);
    }
}

// The tasks left count as not done right, and the stage is performed as Step performs it.
void StageDoer::showMe()
{
    if (tasks.empty()) {
        return;
    }
    for (const Task task : tasks) {
        counts.done(task, false);
    }
    finishStage({});
}

// The tasks are cleared and the result shown before stageDone() goes out, so that whatever
// performs the stage finds no task still open.
void StageDoer::finishStage(const QString& told)
{
    clearTasks();
    const QString score = QString::fromStdString(counts.text());
    window().tellDone(told, score);
    emit stageDone();
}

// tasksStage is the step the explanation stood at when the tasks were put: with 3, forgetFrom(2)
// drops them and forgetFrom(4) keeps them. Open tasks mean that askTask() has made the window, so
// taskWindow is not null here.
void StageDoer::forgetFrom(int stage)
{
    if (!tasks.empty() && tasksStage >= stage) {
        clearTasks();
        taskWindow->withdraw(QString::fromStdString(counts.text()));
    }
}

void StageDoer::clearTasks()
{
    tasks.clear();
    if (sketch) {
        sketch.reset();
        emit drawingChanged();
    }
    redRectangle.reset();
    dragging = false;
    board.setSketches({});
}

void StageDoer::askOver(QWidget* view, const QRect& room, const QFont& type)
{
    window().askOver(view, room, type);
}

bool StageDoer::drawsOnTheBoard() const
{
    return sketch.has_value();
}

void StageDoer::pressAt(Point pixel)
{
    if (sketch) {
        sketch->pressAt(pixel);
        dragging = true;
        showSketches();
    }
}

void StageDoer::dragTo(Point pixel)
{
    if (sketch && dragging) {
        sketch->dragTo(pixel);
        showSketches();
    }
}

void StageDoer::letGoAt(Point pixel)
{
    if (sketch && dragging) {
        // This comes while dragging is still true, or dragTo() would ignore the last point.
        dragTo(pixel);
        dragging = false;
        sayCorner();
    }
}

void StageDoer::chooseCorner(int corner)
{
    if (sketch) {
        sketch->choose(corner);
        sayCorner();
    }
}

void StageDoer::moveCornerBy(Point step)
{
    if (sketch) {
        sketch->moveChosenBy(step);
        showSketches();
        sayCorner();
    }
}

// Needs a sketch, which the callers check for. Corners count from 0 but are spoken from 1: corner
// 0 at (120, 80) is "Corner 1 at x 120, y 80."
void StageDoer::sayCorner()
{
    const int corner = sketch->chosenCorner();
    const Point at = sketch->corner(corner);
    //: A corner of the rectangle the learner draws, 1 or 2, and where it is now.
    announcer.say(tr("Corner %1 at x %2, y %3.").arg(corner + 1).arg(at.x).arg(at.y));
}

// The red rectangle once it is right, and the one being drawn, in its segment's colour.
void StageDoer::showSketches()
{
    std::vector<BoardSketch> shown;
    if (redRectangle) {
        shown.push_back({*redRectangle, QColor::fromRgb(firstSegmentColour)});
    }
    if (sketch) {
        // A sketch exists only while the task at the front is a drawn one, so front() is valid
        // here.
        const bool red = tasks.front() == Task::RedRectangle;
        shown.push_back(
            {sketch->rectangle(), QColor::fromRgb(red ? firstSegmentColour : secondSegmentColour)});
    }
    board.setSketches(std::move(shown));
}

bool StageDoer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &board || !sketch) {
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends a double click in place of the second press, so a quick second press must start a
    // drag too.
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            pressAt(board.pixelUnder(*mouse));
            return true;
        }
        break;
    }
    case QEvent::MouseMove:
        dragTo(board.pixelUnder(*static_cast<QMouseEvent*>(event)));
        return dragging;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && dragging) {
            letGoAt(board.pixelUnder(*mouse));
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

TaskWindow& StageDoer::window()
{
    // Made on first use, so that the signals are connected once and not at each question.
    if (taskWindow == nullptr) {
        taskWindow = new TaskWindow(&mainWindow);
        commands.lendKeysTo(*taskWindow);
        connect(taskWindow, &TaskWindow::answered, this, &StageDoer::answer);
        connect(taskWindow, &TaskWindow::valueTyped, this, &StageDoer::checkTypedValue);
        connect(taskWindow, &TaskWindow::rectangleChecked, this, &StageDoer::checkDrawnRectangle);
        connect(taskWindow, &TaskWindow::cornerChosen, this, &StageDoer::chooseCorner);
        connect(taskWindow, &TaskWindow::cornerMovedBy, this, &StageDoer::moveCornerBy);
        connect(taskWindow, &TaskWindow::showMe, this, &StageDoer::showMe);
    }
    return *taskWindow;
}
