// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "end_mover.h"

#include "arrow_step.h"
#include "board.h"
#include "end_moves.h"
#include "explanation.h"

#include <QAction>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// The end that a key 1 to 4 chooses, on the main keys or the keypad.
std::optional<End> endOfKey(const QKeyEvent& event)
{
    // The keypad bit is masked out before the test, so a keypad 1 counts like a plain 1, while
    // Ctrl+1 or Shift+1 gives no end and stays free for other uses.
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return std::nullopt;
    }
    switch (event.key()) {
    case Qt::Key_1:
        return End::P1;
    case Qt::Key_2:
        return End::P2;
    case Qt::Key_3:
        return End::P3;
    case Qt::Key_4:
        return End::P4;
    default:
        return std::nullopt;
    }
}

} // namespace

// The board is the QObject parent and so owns the mover. Its events come through the filter before
// the board's own handlers see them. The pair is only read here: a move goes out as moveAsked, and
// the changed pair comes back through follow().
EndMover::EndMover(Board& board, const QAction& moveEndsCommand, const Explanation& explanation)
    : QObject(&board), board(board), command(moveEndsCommand), explanation(explanation)
{
    board.installEventFilter(this);
    connect(&command, &QAction::toggled, this, &EndMover::turned);
}

bool EndMover::moves() const
{
    return command.isChecked() && explanation.shownPair().has_value();
}

void EndMover::turned(bool on)
{
    // A drag does not outlive the toggle: with nothing taken, a release that comes later emits no
    // moveEnded.
    taken.reset();
    board.setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
    showChosenEnd();
}

void EndMover::follow()
{
    // A pair that is still shown keeps the drag, since follow() also runs after each move within
    // one.
    if (!explanation.shownPair()) {
        taken.reset();
    }
    showChosenEnd();
}

// Round the end that the keys move, while they do.
void EndMover::showChosenEnd()
{
    // The pair is read only once moves() holds, so no mark is worked out from a pair that is not
    // shown.
    board.setFocusMark(moves() && board.hasFocus()
                           ? std::optional(pointAt(explanation.state().pair, chosen))
                           : std::nullopt);
}

bool EndMover::eventFilter(QObject* watched, QEvent* event)
{
    // With the command off or no pair shown, the board gets its events as if there were no filter.
    // FocusOut is not handled then either, but turned() and follow() will have taken the mark
    // away.
    if (watched != &board || !moves()) {
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return pressed(*static_cast<QMouseEvent*>(event));
    case QEvent::MouseMove:
        return dragged(*static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
        return released(*static_cast<QMouseEvent*>(event));
    case QEvent::ShortcutOverride: {
        // Before the arrows step the explanation, as a clicker's do elsewhere.
        const auto& key = *static_cast<QKeyEvent*>(event);
        // Accepting a ShortcutOverride makes Qt send the key on as an ordinary KeyPress instead of
        // triggering a shortcut. It then arrives in keyPressed(), which tests for the same keys.
        if (endOfKey(key) || arrowStep(key)) {
            event->accept();
            return true;
        }
        return false;
    }
    case QEvent::KeyPress:
        return keyPressed(*static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn: {
        // Which end the keys move, said as Tab brings the focus here; not when it comes back
        // from another window, which has its own last words.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
            emit endChosen(chosen);
        }
        showChosenEnd();
        // False lets the board go on with its own handling of the focus.
        return false;
    }
    case QEvent::FocusOut:
        board.setFocusMark(std::nullopt);
        return false;
    default:
        return QObject::eventFilter(watched, event);
    }
}

bool EndMover::pressed(const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton) {
        return false;
    }
    takeAt(board.pixelUnder(event));
    return true; // a press away from the ends fixes nothing
}

bool EndMover::dragged(const QMouseEvent& event)
{
    // Moves with no end taken come here too, and dragTo() then only sets the pointer's shape.
    dragTo(board.pixelUnder(event));
    return true;
}

bool EndMover::released(const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton) {
        return false; // the window's menu opens on a right click's release
    }
    letGoAt(board.pixelUnder(event));
    return true;
}

bool EndMover::keyPressed(const QKeyEvent& event)
{
    if (const std::optional<End> end = endOfKey(event)) {
        choose(*end);
        return true;
    }
    if (const std::optional<Point> step = arrowStep(event)) {
        moveChosenBy(*step);
        return true;
    }
    // Keys that move nothing, Tab among them, go on to the board, so the focus can still leave it.
    return false;
}

void EndMover::takeAt(Point pixel)
{
    // The filter has checked this already, but another view calls these public methods directly.
    if (!moves()) {
        return;
    }
    taken = endNear(explanation.state().pair, pixel);
    if (taken) {
        // The keys take over the end last taken with the mouse: after a drag of p3 the arrows move
        // p3.
        chosen = *taken;
        board.setCursor(Qt::ClosedHandCursor);
        emit moveRunEnded();
    }
}

void EndMover::dragTo(Point pixel)
{
    if (!moves()) {
        return;
    }
    if (!taken) {
        showPointerAt(pixel);
        return;
    }
    // The place is brought into range before it is asked for, so a drag far outside the board
    // still asks for one the fields can hold.
    emit moveAsked(*taken, keptInTheFields(pixel));
}

void EndMover::letGoAt(Point pixel)
{
    // The end is copied and the drag cleared before the signals go out, so a slot that calls back
    // finds no drag under way. moveEnded comes before moveRunEnded. A release with nothing taken
    // emits neither.
    if (const std::optional<End> let = taken) {
        taken.reset();
        showPointerAt(pixel);
        emit moveEnded(*let);
        emit moveRunEnded();
    }
}

void EndMover::choose(End end)
{
    if (!moves()) {
        return;
    }
    chosen = end;
    showChosenEnd();
    emit endChosen(chosen);
    // Only here and at the two ends of a drag is a run closed. Arrow presses that follow one
    // choice therefore stay in one run.
    emit moveRunEnded();
}

void EndMover::moveChosenBy(Point step)
{
    if (!moves()) {
        return;
    }
    const Point from = pointAt(explanation.state().pair, chosen);
    // An end at (100, 50) with a step of (10, 0) is asked to go to (110, 50), then kept in range.
    emit moveAsked(chosen, keptInTheFields({from.x + step.x, from.y + step.y}));
    // Each step is a finished move, so its words do not wait for the narration's pause.
    emit moveEnded(chosen);
}

void EndMover::showPointerAt(Point pixel)
{
    // The same endNear() test as in takeAt(), so the open hand shows just where a press would take
    // an end.
    if (endNear(explanation.state().pair, pixel)) {
        board.setCursor(Qt::OpenHandCursor);
    } else {
        board.setCursor(Qt::ArrowCursor);
    }
}
