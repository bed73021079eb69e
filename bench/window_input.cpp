// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_input.h"

#include "board.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>

// Finds the window's widgets by object name and gives them clicks and mouse events directly,
// without waiting for the platform to deliver any. press, clickBoard and moveOverBoard each end in
// settle, which sends posted events before processing the rest; sendToBoard leaves that to its
// caller.
void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void press(QWidget& window, const char* button)
{
    window.findChild<QPushButton*>(QString::fromLatin1(button))->click();
    settle();
}

void sendToBoard(QWidget& window, QEvent::Type type, QPoint p, Qt::MouseButton button)
{
    Board* board = window.findChild<Board*>(QStringLiteral("Image1"));
    // Qt reports the buttons held after the event, so a release of the left button carries none.
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? button : Qt::NoButton;
    QMouseEvent event(type, p, board->mapToGlobal(p), button, held, Qt::NoModifier);
    QApplication::sendEvent(board, &event);
}

void clickBoard(QWidget& window, QPoint p)
{
    sendToBoard(window, QEvent::MouseMove, p, Qt::NoButton);
    sendToBoard(window, QEvent::MouseButtonPress, p, Qt::LeftButton);
    sendToBoard(window, QEvent::MouseButtonRelease, p, Qt::LeftButton);
    settle();
}

void moveOverBoard(QWidget& window, QPoint p)
{
    sendToBoard(window, QEvent::MouseMove, p, Qt::NoButton);
    settle();
}
