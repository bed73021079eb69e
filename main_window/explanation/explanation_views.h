// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board_notes.h"
#include "segment_pair.h"
#include "step_explanation.h"

#include <QObject>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

class Board;
class Explanation;
class LessonWalk;
class NumbersWindow;
class QAction;
class StatusLine;
class QWidget;
class WindowCommands;

// What the explanation shows beside its messages: its numbers, on the status line's tooltip (shown
// over its frame too), in its accessible description and in the numbers window (F2), and the
// names and vectors over the board (F3); with the pair's place in the lesson, in the numbers
// window's title and, while nothing has been explained of it, in the status line's description.
// While the learner predicts each step (F6), what the part asked answers waits for the answer.
class ExplanationViews : public QObject
{
    Q_OBJECT

public:
    // The commands that open the numbers window and show the names and vectors are checked while
    // they are shown.
    ExplanationViews(StatusLine& statusLine, QWidget& statusFrame, Board& board,
                     const WindowCommands& commands, const Explanation& explanation,
                     const LessonWalk& walk);

    // The explanation as it stands now, shown.
    void follow();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // F2: the numbers window opened or closed.
    void toggleNumbersWindow();
    Explained shownExplained() const;
    QString titledPlace() const;
    void showNumbers();
    void showNotesOnTheBoard();

    StatusLine& statusLine;
    QWidget& statusFrame;
    Board& board;
    const WindowCommands& commands;
    const Explanation& explanation;
    const LessonWalk& walk;
    QAction& numbersCommand;
    QAction& notesCommand;
    QString numbers;
    QString place;
    // Placing the names and vectors is dear: those placed for the pair shown are kept for each
    // state of its explanation, which Step back and Restart show again.
    std::optional<SegmentPair> notesPlacedFor;
    std::vector<std::pair<Explained, BoardNotes>> placedNotes;
    NumbersWindow* numbersWindow = nullptr; // made when first opened
};
