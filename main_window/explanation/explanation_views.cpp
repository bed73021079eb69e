// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "explanation_views.h"

#include "board.h"
#include "explanation.h"
#include "figure_in_words.h"
#include "lesson_walk.h"
#include "notes_painting.h"
#include "numbers_window.h"
#include "status_line.h"
#include "step_numbers.h"
#include "window_commands.h"

#include <QAction>
#include <QCursor>
#include <QHelpEvent>
#include <QToolTip>
#include <algorithm>

ExplanationViews::ExplanationViews(StatusLine& statusLine, QWidget& statusFrame, Board& board,
                                   const WindowCommands& commands, const Explanation& explanation,
                                   const LessonWalk& walk)
    : QObject(&statusLine), statusLine(statusLine), statusFrame(statusFrame), board(board),
      commands(commands), explanation(explanation), walk(walk),
      numbersCommand(*commands.action(Command::NumbersWindow)),
      notesCommand(*commands.action(Command::NamesAndVectors))
{
    // The status line's frame shows the numbers when the pointer rests on it, as the status line
    // does; as a tooltip of its own they would be its accessible description too, a second time.
    statusFrame.installEventFilter(this);
    connect(&numbersCommand, &QAction::triggered, this, &ExplanationViews::toggleNumbersWindow);
    connect(&notesCommand, &QAction::toggled, this, &ExplanationViews::showNotesOnTheBoard);
    for (const Command answeredFirst : {Command::Predict, Command::DoEachStep}) {
        connect(commands.action(answeredFirst), &QAction::toggled, this, &ExplanationViews::follow);
    }
}

void ExplanationViews::follow()
{
    const std::optional<SegmentPair> shownPair = explanation.shownPair();
    place = QString::fromStdString(shownPair ? walk.placeOf(*shownPair).value_or("") : "");
    showNumbers();
    showNotesOnTheBoard();
    board.setFigure(shownPair ? figureInWords(*shownPair, shownExplained()) : FigureInWords{});
}

// The numbers window's title: the pair's place after the lesson's title.
QString ExplanationViews::titledPlace() const
{
    return place.isEmpty() ? place : QString::fromStdString(walk.titled(place.toStdString()));
}

Explained ExplanationViews::shownExplained() const
{
    return explanation.toldAsShown(commands.learnerAnswersFirst());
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
        numbersWindow->setPlace(titledPlace());
    }
    numbersCommand.setChecked(true);
    numbersWindow->openBesideMainWindow();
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
void ExplanationViews::showNumbers()
{
    const std::optional<SegmentPair> shownPair = explanation.shownPair();
    const Explained shown = shownExplained();
    const QString before = numbers;
    QString added;
    if (!shownPair) {
        numbers = QString::fromStdString(whatToDoFirst(explanation.state()));
        added = numbers;
    } else {
        numbers = QString::fromStdString(stepNumbersText(*shownPair, shown));
        added = QString::fromStdString(stepNumbersAdded(*shownPair, shown));
        if (const std::optional<std::string> reason =
                waitingReason(explanation.state().StepState, *shownPair)) {
            numbers += '\n' + QString::fromStdString(*reason);
            added += (added.isEmpty() ? "" : "\n") + QString::fromStdString(*reason);
        }
    }
    if (!place.isEmpty() && shown.stagesDone == 0) {
        added = place + (added.isEmpty() ? "" : "\n") + added;
    }
    statusLine.setToolTip(numbers);
    statusLine.setAccessibleDescription(added);
    if (numbersWindow != nullptr) {
        numbersWindow->setNumbers(numbers);
        numbersWindow->setPlace(titledPlace());
    }
    // Qt leaves a shown tooltip's text as it was, and Step pressed from the keyboard leaves the
    // tooltip shown: it takes the new numbers here.
    if (QToolTip::isVisible() && QToolTip::text() == before && numbers != before) {
        QToolTip::showText(QCursor::pos(), numbers,
                           statusLine.underMouse() ? &statusLine : &statusFrame);
    }
}

void ExplanationViews::showNotesOnTheBoard()
{
    const std::optional<SegmentPair> shownPair = explanation.shownPair();
    if (!notesCommand.isChecked() || !shownPair) {
        board.setNotes({});
        return;
    }
    if (shownPair != notesPlacedFor) {
        placedNotes.clear();
        notesPlacedFor = shownPair;
    }
    const Explained shown = shownExplained();
    const Lettering lettering = notesLettering(board.font());
    const auto placed = std::find_if(placedNotes.begin(), placedNotes.end(), [&](const auto& kept) {
        return kept.first == shown && kept.second.fontFamily == lettering.family &&
               kept.second.pixelSize == lettering.pixelSize;
    });
    if (placed != placedNotes.end()) {
        board.setNotes(placed->second);
        return;
    }
    BoardNotes notes = boardNotes(*shownPair, shown, lettering);
    placedNotes.emplace_back(shown, notes);
    board.setNotes(std::move(notes));
}
