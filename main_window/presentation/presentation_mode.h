// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "segment_pair.h"

#include <QObject>
#include <QString>

class Board;
class Explanation;
class LessonWalk;
class PresentationWindow;
class QWidget;
class WindowCommands;

// The presentation view (F11, checkable, off at start-up): its window, made when first asked
// for, with every command's key, kept showing the case and the message that the main window
// shows.
class PresentationMode : public QObject
{
    Q_OBJECT

public:
    PresentationMode(QWidget& mainWindow, const Board& board, const WindowCommands& commands,
                     const Explanation& explanation, const LessonWalk& walk);

    // The pair's place or name, and the Step message, as they stand now.
    void follow();

signals:
    // The view's pointer on its board, in board pixels, and its keys for the move of the ends.
    void pressedAt(Point pixel);
    void draggedTo(Point pixel);
    void releasedAt(Point pixel);
    void endChosen(End end);
    void chosenEndStepped(Point step);
    // The view open, with the room beside its board and its type; none: closed.
    void viewShown(QWidget* view, const QRect& roomBesideTheBoard, const QFont& type);

private:
    void setOn(bool on);

    QWidget& mainWindow;
    const Board& board;
    const WindowCommands& commands;
    const Explanation& explanation;
    const LessonWalk& walk;
    PresentationWindow* window = nullptr;
    QString caseName;
    QString stepMessage;
};
