// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "segment_pair.h"

#include <QObject>
#include <optional>

class Board;
class Explanation;
class QAction;
class QKeyEvent;
class QMouseEvent;

// The ends of the pair on the board moved with the mouse and the keyboard, while the command that
// moves them is checked and a pair is shown. A press within reach of an end's dot takes it, and the
// drag moves it; the pointer is an open hand where a press would take an end and a closed one while
// it moves. The board takes the focus, where keys 1 to 4 choose p1 to p4 and the arrows move the
// chosen end by a pixel, with Shift by ten; a dotted square marks the chosen end. Every place is
// kept within the coordinate fields' ranges.
class EndMover : public QObject
{
    Q_OBJECT

public:
    // The ends moved are those of the explanation's pair shown.
    EndMover(Board& board, const QAction& moveEndsCommand, const Explanation& explanation);

    // The pair shown has changed: gone, it takes a drag of an end with it; the chosen end is
    // marked where it is now.
    void follow();
    // Whether the board's pointer and keys move ends now rather than fixing points.
    bool moves() const;

    // The same from a view of the board that gives its pointer in board pixels, as the
    // presentation view does: a press takes the end within reach, a drag moves it, the release
    // lets it go; and from its keys, the end chosen and moved by a step. Nothing while the ends
    // do not move.
    void takeAt(Point pixel);
    void dragTo(Point pixel);
    void letGoAt(Point pixel);
    void choose(End end);
    void moveChosenBy(Point step);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void moveAsked(End end, Point to);
    // The end taken with the mouse let go, or an end chosen from the keyboard.
    void moveEnded(End end);
    void endChosen(End end);
    // A drag begun or let go, or an end chosen for the keys: the moves before it are a run of
    // their own, which undo takes back at once.
    void moveRunEnded();

private:
    void turned(bool on);
    bool pressed(const QMouseEvent& event);
    bool dragged(const QMouseEvent& event);
    bool released(const QMouseEvent& event);
    bool keyPressed(const QKeyEvent& event);
    void showPointerAt(Point pixel);
    void showChosenEnd();

    Board& board;
    const QAction& command;
    const Explanation& explanation;
    std::optional<End> taken; // by the mouse, until its release
    End chosen = End::P1;     // for the keys
};
