// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "segment_pair.h"

#include <QPointer>
#include <QWidget>

class Board;
class EnlargedBoard;
class QLabel;

// The presentation view (F11): the whole screen that the main window is on, for a projector,
// with the board enlarged, the pair's name above it and the Step message below in large type.
// The main window's commands and their keys work in it, a clicker's among them; Escape or F11
// leaves it, and the focus goes back where it was.
class PresentationWindow : public QWidget
{
    Q_OBJECT

public:
    PresentationWindow(QWidget& mainWindow, const Board& board);

    void open();
    void showCase(const QString& name, const QString& message);
    const EnlargedBoard& enlargedBoard() const { return *enlarged; }
    // Right of the enlarged board, as high as it, in screen coordinates: where a question goes
    // that hides nothing of the figure.
    QRect roomBesideTheBoard() const;
    QFont type() const;

signals:
    void closed();
    // Keys that a clicker does not send, for the move of the ends: 1 to 4 choose an end, Ctrl and
    // an arrow move it by a pixel, with Shift by ten.
    void endChosen(End end);
    void chosenEndStepped(Point step);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void fitTheScreen();
    void showTheName();

    QWidget& mainWindow;
    QLabel* name = nullptr;
    QString wholeName;
    EnlargedBoard* enlarged = nullptr;
    QLabel* message = nullptr;
    QPointer<QWidget> focusBefore;
};
