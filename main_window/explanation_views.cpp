// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "explanation_views.h"

#include "board.h"
#include "figure_in_words.h"
#include "notes_painting.h"
#include "numbers_window.h"
#include "status_line.h"
#include "step_numbers.h"
#include "window_commands.h"

#include <QAction>
#include <QCursor>
#include <QHelpEvent>
#include <QToolTip>

ExplanationViews::ExplanationViews(StatusLine& statusLine, QWidget& statusFrame, Board& board,
                                   const WindowCommands& commands)
    : QObject(&statusLine), statusLine(statusLine), statusFrame(statusFrame), board(board),
      commands(commands), numbersCommand(*commands.action(Command::NumbersWindow))
{
    // The status line's frame shows the numbers when the pointer rests on it, as the status line
    // does; as a tooltip of its own they would be its accessible description too, a second time.
    statusFrame.installEventFilter(this);
    connect(&numbersCommand, &QAction::triggered, this, &ExplanationViews::toggleNumbersWindow);
    connect(commands.action(Command::NamesAndVectors), &QAction::toggled, this,
            &ExplanationViews::showNotes);
}

void ExplanationViews::show(const ViewerState& state, const Explained& explained,
                            const BoardNotes& placed)
{
    shownPair = ::shownPair(state);
    shownExplained = explained;
    shownExplained.resultsWait = resultsWait;
    showNumbers(state);
    showNotesOnTheBoard(placed);
    board.setFigure(shownPair ? figureInWords(*shownPair, shownExplained) : FigureInWords{});
}

void ExplanationViews::toggleNumbersWindow()
{
    if (numbersWindow != nullptr && numbersWindow->isVisible()) {
        numbersWindow->reject();
        return;
    }
    if (numbersWindow == nullptr) {
        numbersWindow = new NumbersWindow(statusLine.window());
        commands.lendKeysTo(*numbersWindow);
        connect(numbersWindow, &QDialog::finished, this,
                [this] { numbersCommand.setChecked(false); });
        numbersWindow->setNumbers(numbers);
        numbersWindow->setPlace(place);
    }
    numbersCommand.setChecked(true);
    numbersWindow->openBesideMainWindow();
}

void ExplanationViews::showNotes(bool shown)
{
    notesShown = shown;
    showNotesOnTheBoard({});
}

bool ExplanationViews::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &statusFrame && event->type() == QEvent::ToolTip) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), numbers, &statusFrame);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// With a pair shown, its numbers, and why Step does nothing where it does nothing: the status line
// says nothing then, since Construct and Random empty it. A screen reader reads the status line's
// description after each message it speaks: there the numbers are only those that the stage shown
// added, so that each step says what it adds and nothing said before; a lesson's pair adds its
// place before its first step.
void ExplanationViews::showNumbers(const ViewerState& state)
{
    const QString before = numbers;
    QString added;
    if (!shownPair) {
        numbers = QString::fromStdString(whatToDoFirst(state));
        added = numbers;
    } else {
        numbers = QString::fromStdString(stepNumbersText(*shownPair, shownExplained));
        added = QString::fromStdString(stepNumbersAdded(*shownPair, shownExplained));
        if (const std::optional<std::string> reason = waitingReason(state.StepState, *shownPair)) {
            numbers += '\n' + QString::fromStdString(*reason);
            added += (added.isEmpty() ? "" : "\n") + QString::fromStdString(*reason);
        }
    }
    if (!place.isEmpty() && shownExplained.stagesDone == 0) {
        added = place + (added.isEmpty() ? "" : "\n") + added;
    }
    statusLine.setToolTip(numbers);
    statusLine.setAccessibleDescription(added);
    if (numbersWindow != nullptr) {
        numbersWindow->setNumbers(numbers);
        numbersWindow->setPlace(place);
    }
    // Qt leaves a shown tooltip's text as it was, and Step pressed from the keyboard leaves the
    // tooltip shown: it takes the new numbers here.
    if (QToolTip::isVisible() && QToolTip::text() == before && numbers != before) {
        QToolTip::showText(QCursor::pos(), numbers,
                           statusLine.underMouse() ? &statusLine : &statusFrame);
    }
}

// The notes placed before are kept where they fit the letters; empty ones are placed afresh.
void ExplanationViews::showNotesOnTheBoard(const BoardNotes& placed)
{
    if (!notesShown || !shownPair) {
        board.setNotes({});
        return;
    }
    const Lettering lettering = notesLettering(board.font());
    // Placed without the wait, the notes would give the signs away.
    if (!resultsWait && !placed.empty() && placed.fontFamily == lettering.family &&
        placed.pixelSize == lettering.pixelSize) {
        board.setNotes(placed);
        return;
    }
    board.setNotes(boardNotes(*shownPair, shownExplained, lettering));
}
