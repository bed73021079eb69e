// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board_notes.h"
#include "segment_pair.h"
#include "step_explanation.h"
#include "viewer_state.h"

#include <QObject>
#include <QString>
#include <optional>

class Board;
class NumbersWindow;
class QAction;
class StatusLine;
class QWidget;
class WindowCommands;

// What the explanation shows beside its messages: its numbers, on the status line's tooltip (shown
// over its frame too), in its accessible description and in the numbers window (F2), and the
// names and vectors over the board (F3).
class ExplanationViews : public QObject
{
    Q_OBJECT

public:
    // The commands that open the numbers window and show the names and vectors are checked while
    // they are shown.
    ExplanationViews(StatusLine& statusLine, QWidget& statusFrame, Board& board,
                     const WindowCommands& commands);

    // How far the explanation of the pair on the board has got, in the window's state.
    // The names and vectors placed for it before, when given, show where they were, as the
    // explanation taken back shows them, if they were placed in the same letters.
    void show(const ViewerState& state, const Explained& explained, const BoardNotes& placed = {});
    const Explained& explained() const { return shownExplained; }
    // The pair's place in the lesson, in the numbers window's title and, while nothing has been
    // explained of it, in the status line's description; empty: none. Shown with the next show().
    void setPlace(const QString& lessonPlace) { place = lessonPlace; }

    // F2: the numbers window opened or closed.
    void toggleNumbersWindow();
    // F3.
    void showNotes(bool shown);
    // While the learner predicts each step, what the part asked answers waits for the answer.
    void setResultsWait(bool wait) { resultsWait = wait; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showNumbers(const ViewerState& state);
    void showNotesOnTheBoard(const BoardNotes& placed);

    StatusLine& statusLine;
    QWidget& statusFrame;
    Board& board;
    const WindowCommands& commands;
    QAction& numbersCommand;
    std::optional<SegmentPair> shownPair;
    Explained shownExplained;
    QString numbers;
    QString place;
    bool notesShown = false;
    bool resultsWait = false;
    NumbersWindow* numbersWindow = nullptr; // made when first opened
};
