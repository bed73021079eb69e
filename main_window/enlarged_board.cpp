// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "enlarged_board.h"

#include "board.h"
#include "board_size.h"
#include "notes_painting.h"

#include <QPainter>
#include <QTimer>

EnlargedBoard::EnlargedBoard(const Board& board, QWidget* parent) : QWidget(parent), board(board)
{
    setAccessibleName(tr("Board"));
    connect(&board, &Board::shownChanged, this, &EnlargedBoard::redrawSoon);
}

void EnlargedBoard::setScale(int screenPixels, qreal devicePixelRatio)
{
    scale = screenPixels;
    density = devicePixelRatio;
    setFixedSize(QSizeF(boardWidth * scale / density, boardHeight * scale / density).toSize());
    redraw();
}

void EnlargedBoard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, image);
}

// A drag moves an end many times a frame; the enlarged picture is drawn once the moves are done.
void EnlargedBoard::redrawSoon()
{
    if (!redrawPending) {
        redrawPending = true;
        QTimer::singleShot(0, this, &EnlargedBoard::redraw);
    }
}

void EnlargedBoard::redraw()
{
    redrawPending = false;
    image = QImage(boardWidth * scale, boardHeight * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.drawImage(0, 0, board.canvas().image()); // each pixel a square: no smoothing
    if (!board.notes().empty()) {
        paintNotes(painter, board.notes(), board.font());
    }
    painter.end();
    image.setDevicePixelRatio(density);
    update();
}
