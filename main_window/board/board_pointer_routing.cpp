// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board_pointer_routing.h"

#include "board.h"
#include "board_size.h"

#include <QCoreApplication>
#include <QMouseEvent>

BoardPointerRouting::BoardPointerRouting(QWidget& window, Board& board)
    : QObject(&window), window(window), board(board)
{
    // The window hears the pointer moving too: part of the board's edge can fall to it.
    window.setMouseTracking(true);
    window.installEventFilter(this);
}

// Only the window's own mouse events, and those its controls leave to it, come here; each goes
// on to the window as well.
bool BoardPointerRouting::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &window) {
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: // the board answers it as it would its own
        passPressOverTheBoard(*static_cast<QMouseEvent*>(event));
        break;
    case QEvent::MouseMove:
        passMove(*static_cast<QMouseEvent*>(event));
        break;
    case QEvent::MouseButtonRelease:
        passRelease(*static_cast<QMouseEvent*>(event));
        break;
    default:
        break;
    }
    return false;
}

// Only the left button works the board. A press over a disabled board begins nothing there, not
// even once the board is enabled again.
void BoardPointerRouting::passPressOverTheBoard(const QMouseEvent& event)
{
    boardHasThePress =
        event.button() == Qt::LeftButton && board.isEnabled() && isOnBoard(board.pixelUnder(event));
    if (boardHasThePress) {
        passToBoard(event);
    }
}

void BoardPointerRouting::passMove(const QMouseEvent& event)
{
    if (boardHasThePress ||
        (!event.buttons().testFlag(Qt::LeftButton) && isOnBoard(board.pixelUnder(event)))) {
        passToBoard(event);
    }
}

void BoardPointerRouting::passRelease(const QMouseEvent& event)
{
    if (boardHasThePress) {
        boardHasThePress = false;
        passToBoard(event);
    }
    if (event.button() == Qt::RightButton) {
        emit menuRequested(event.globalPosition().toPoint());
    }
}

// A disabled board takes nothing: Qt hands what it ignores to the window, so this is also where
// the pointer over a disabled board ends up.
void BoardPointerRouting::passToBoard(const QMouseEvent& event)
{
    if (!board.isEnabled()) {
        return;
    }
    QMouseEvent onBoard(event.type(), board.mapFrom(&window, event.position()),
                        event.scenePosition(), event.globalPosition(), event.button(),
                        event.buttons(), event.modifiers(), event.pointingDevice());
    QCoreApplication::sendEvent(&board, &onBoard);
}
