// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPoint>

class Board;
class QMouseEvent;
class QWidget;

// Qt gives the pointer to the control under its position rounded to whole pixels, so at a
// fractional screen scale the last half of the board's last column and row, which still shows
// board pixels, belongs to the window. A press there, and what follows it until the release, goes
// on to the board. So does a move over the board while a right or middle press on the window's
// background holds Qt's grab there: such buttons capture nothing, so the board still hears of the
// pointer moving over it.
//
// A right click anywhere in the window outside a field, the board included, asks for the
// window's menu when the button is released, so that the pointer moving with the button held
// still reaches the board.
class BoardPointerRouting : public QObject
{
    Q_OBJECT

public:
    BoardPointerRouting(QWidget& window, Board& board);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void menuRequested(QPoint global);

private:
    void passPressOverTheBoard(const QMouseEvent& event);
    void passMove(const QMouseEvent& event);
    void passRelease(const QMouseEvent& event);
    void passToBoard(const QMouseEvent& event);

    QWidget& window;
    Board& board;
    bool boardHasThePress = false; // a press on the window that belongs to the board
};
