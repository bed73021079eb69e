// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "segment_pair.h"

#include <QObject>
#include <optional>

class Announcer;
class Board;
class EndMover;
class Explanation;
class MoveNarration;
class QAction;
class QWidget;
class WindowCommands;

// Move the ends (F4): the board, kept in the tab order between the last field and the control
// after it, moves the ends of the pair it shows with the mouse and the keys, and a screen reader
// hears each move and which end the keys move.
class MoveMode : public QObject
{
    Q_OBJECT

public:
    MoveMode(Board& board, QWidget& lastField, QWidget& afterBoard, const Explanation& explanation,
             const WindowCommands& commands, Announcer& announcer);

    // Whether the board's pointer and keys move ends now rather than fixing points.
    bool moves() const;
    // What moves the ends, for the other views of the board to drive.
    EndMover& endMover() { return *mover; }
    // The pair as the window shows it now, defined, stepped back or cleared: the ends to move, and
    // what the next move is said against.
    void follow();
    // A move of the end done, and where it took the explanation back, the stage that comes next
    // now.
    void moved(End end, std::optional<int> explanationBackTo);
    // While a question of the predict mode is open, which side the ends lie on waits.
    void keepSidesWhileAsked();

signals:
    void moveAsked(End end, Point to);

private:
    void turned(bool on);
    void sayChosen(End end);

    Board& board;
    QWidget& lastField;
    QWidget& afterBoard;
    const Explanation& explanation;
    const WindowCommands& commands;
    Announcer& announcer;
    EndMover* mover = nullptr;
    MoveNarration* narration = nullptr;
};
