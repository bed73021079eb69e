// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "enlarged_board.h"

#include "board.h"
#include "board_size.h"
#include "board_sketch.h"
#include "notes_painting.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstring>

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
}

void EnlargedBoard::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    redraw();
}

Point EnlargedBoard::pixelUnder(const QMouseEvent& event) const
{
    const QPointF screenPixels = event.position() * density;
    return {static_cast<std::int32_t>(std::floor(screenPixels.x() / scale)),
            static_cast<std::int32_t>(std::floor(screenPixels.y() / scale))};
}

void EnlargedBoard::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        emit pressedAt(pixelUnder(*event));
    }
}

void EnlargedBoard::mouseMoveEvent(QMouseEvent* event)
{
    if ((event->buttons() & Qt::LeftButton) != 0) {
        emit draggedTo(pixelUnder(*event));
    }
}

void EnlargedBoard::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        emit releasedAt(pixelUnder(*event));
    }
}

void EnlargedBoard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, image);
}

// A drag moves an end many times a frame; the enlarged picture is drawn once the moves are done,
// and not at all while the view is closed.
void EnlargedBoard::redrawSoon()
{
    if (!redrawPending && isVisible()) {
        redrawPending = true;
        QTimer::singleShot(0, this, &EnlargedBoard::redraw);
    }
}

namespace {

// Each pixel of the picture as a square of the scale's side, row by row, which at a 4K
// projector's factor of 6 is quicker than a painter's scaled drawing.
void enlargeInto(QImage& enlarged, const QImage& picture, int scale)
{
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* row = reinterpret_cast<QRgb*>(enlarged.scanLine(y * scale));
        for (int x = 0; x < source.width(); ++x) {
            std::fill_n(row + static_cast<std::ptrdiff_t>(x) * scale, scale, from[x]);
        }
        const auto bytes = static_cast<std::size_t>(enlarged.bytesPerLine());
        for (int copy = 1; copy < scale; ++copy) {
            std::memcpy(enlarged.scanLine(y * scale + copy), row, bytes);
        }
    }
}

} // namespace

void EnlargedBoard::redraw()
{
    redrawPending = false;
    const QSize size(boardWidth * scale, boardHeight * scale);
    if (image.size() != size) {
        image = QImage(size, QImage::Format_RGB32);
    }
    const QImage& picture = board.canvas().image();
    if (picture.isNull()) {
        image.fill(Qt::white); // a cleared board
    } else {
        enlargeInto(image, picture, scale);
    }
    if (!board.notes().empty() || !board.sketches().empty()) {
        QPainter painter(&image);
        painter.scale(scale, scale);
        paintNotes(painter, board.notes(), board.font());
        paintSketches(painter, board.sketches());
    }
    image.setDevicePixelRatio(density);
    update();
}
