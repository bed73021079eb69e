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
    // It paints every pixel of its own: the view's background need not be painted under it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&board, &Board::shownChanged, this, &EnlargedBoard::redrawSoon);
}

void EnlargedBoard::setScale(int screenPixels, qreal devicePixelRatio)
{
    scale = screenPixels;
    density = devicePixelRatio;
    drawnPicture = QImage(); // drawn afresh at the new size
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

// The painter is clipped to what was updated, and copies no more of the picture than that.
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

QRect boardRect()
{
    return {0, 0, boardWidth, boardHeight};
}

QRect rectOf(const PixelBox& box)
{
    return {box.left, box.top, box.width, box.height};
}

// Board pixels round a line's or an arrow's ends that its width and smoothing reach.
constexpr int lineReach = 2;

QRect reachOf(const NoteLine& line)
{
    return QRect(QPoint(line.from.x, line.from.y), QPoint(line.to.x, line.to.y))
        .normalized()
        .adjusted(-lineReach, -lineReach, lineReach, lineReach);
}

QRect reachOf(const NoteArrow& arrow)
{
    const ArrowHead head = arrowHead(arrow);
    const double xs[] = {double(arrow.from.x), head.tipX, head.leftX, head.rightX};
    const double ys[] = {double(arrow.from.y), head.tipY, head.leftY, head.rightY};
    const auto [left, right] = std::minmax_element(std::begin(xs), std::end(xs));
    const auto [top, bottom] = std::minmax_element(std::begin(ys), std::end(ys));
    return QRect(QPoint(int(std::floor(*left)), int(std::floor(*top))),
                 QPoint(int(std::ceil(*right)), int(std::ceil(*bottom))))
        .adjusted(-lineReach, -lineReach, lineReach, lineReach);
}

QRect reachOf(const BoardSketch& sketch)
{
    const BoardRectangle& r = sketch.rectangle;
    return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)).adjusted(-1, -1, 1, 1);
}

QRegion reachOf(const BoardNotes& notes, const std::vector<BoardSketch>& sketches)
{
    QRegion reach;
    for (const NoteLine& line : notes.flatRectangles) {
        reach += reachOf(line);
    }
    for (const NoteArrow& arrow : notes.arrows) {
        reach += reachOf(arrow);
    }
    for (const NoteLabel& label : notes.labels) {
        reach += rectOf(NotePictures::reach(label));
    }
    for (const BoardSketch& sketch : sketches) {
        reach += reachOf(sketch);
    }
    return reach;
}

// Where two pictures of the board differ: a rectangle from the first to the last changed pixel
// of each changed row.
QRegion differences(const QImage& before, const QImage& after)
{
    std::vector<QRect> rows;
    const auto width = static_cast<std::size_t>(after.width());
    for (int y = 0; y < after.height(); ++y) {
        const auto* was = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* is = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        if (std::memcmp(was, is, width * sizeof(QRgb)) == 0) {
            continue;
        }
        std::size_t left = 0;
        while (was[left] == is[left]) {
            ++left;
        }
        std::size_t right = width - 1;
        while (was[right] == is[right]) {
            --right;
        }
        rows.emplace_back(int(left), y, int(right - left + 1), 1);
    }
    QRegion changed;
    changed.setRects(rows.data(), int(rows.size()));
    return changed;
}

// Each pixel of the rectangle of the picture as a square of the scale's side, row by row, which at
// a 4K projector's factor of 6 is quicker than a painter's scaled drawing.
void enlargeInto(QImage& enlarged, const QImage& picture, const QRect& part, int scale)
{
    const auto bytes = static_cast<std::size_t>(part.width() * scale) * sizeof(QRgb);
    const std::ptrdiff_t left = std::ptrdiff_t{part.left()} * scale;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(picture.constScanLine(y)) + part.left();
        auto* row = reinterpret_cast<QRgb*>(enlarged.scanLine(y * scale)) + left;
        for (int x = 0; x < part.width(); ++x) {
            std::fill_n(row + static_cast<std::ptrdiff_t>(x) * scale, scale, from[x]);
        }
        for (int copy = 1; copy < scale; ++copy) {
            std::memcpy(reinterpret_cast<QRgb*>(enlarged.scanLine(y * scale + copy)) + left, row,
                        bytes);
        }
    }
}

QRegion enlarged(const QRegion& pixels, qreal factor)
{
    QRegion region;
    for (const QRect& part : pixels) {
        region +=
            QRectF(QPointF(part.topLeft()) * factor, QSizeF(part.size()) * factor).toAlignedRect();
    }
    return region;
}

} // namespace

QRegion EnlargedBoard::changedPixels(const QImage& picture) const
{
    if (drawnPicture.isNull()) {
        return boardRect();
    }
    QRegion changed = differences(drawnPicture, picture);
    if (!(board.notes() == drawnNotes) || board.sketches() != drawnSketches) {
        changed += reachOf(drawnNotes, drawnSketches);
        changed += reachOf(board.notes(), board.sketches());
    }
    return changed & boardRect();
}

void EnlargedBoard::redraw()
{
    redrawPending = false;
    const QSize size(boardWidth * scale, boardHeight * scale);
    if (image.size() != size) {
        image = QImage(size, QImage::Format_RGB32);
        drawnPicture = QImage();
    }
    QImage picture = board.canvas().image().convertToFormat(QImage::Format_RGB32);
    if (picture.isNull()) { // a cleared board
        picture = QImage(size / scale, QImage::Format_RGB32);
        picture.fill(Qt::white);
    }
    const QRegion changed = changedPixels(picture);
    drawnPicture = picture;
    if (changed.isEmpty()) {
        return;
    }
    for (const QRect& part : changed) {
        enlargeInto(image, picture, part, scale);
    }
    drawOver(changed);
    drawnNotes = board.notes();
    drawnSketches = board.sketches();
    image.setDevicePixelRatio(density);
    update(enlarged(changed, scale / density));
}

// The notes and sketches that reach into the pixels, drawn over their freshly enlarged picture
// there and nowhere else, in the order the board draws them.
void EnlargedBoard::drawOver(const QRegion& pixels)
{
    const BoardNotes& notes = board.notes();
    const std::vector<BoardSketch>& sketches = board.sketches();
    if (notes.empty() && sketches.empty()) {
        return;
    }
    image.setDevicePixelRatio(1);
    QPainter painter(&image);
    painter.setClipRegion(enlarged(pixels, scale));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    for (const NoteLine& line : notes.flatRectangles) {
        if (pixels.intersects(reachOf(line))) {
            paintNote(painter, line);
        }
    }
    for (const NoteArrow& arrow : notes.arrows) {
        if (pixels.intersects(reachOf(arrow))) {
            paintNote(painter, arrow);
        }
    }
    painter.resetTransform();
    notePictures.setLettering(board.font(), scale);
    for (const NoteLabel& label : notes.labels) {
        if (pixels.intersects(rectOf(NotePictures::reach(label)))) {
            notePictures.paint(painter, label);
        }
    }
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing, false);
    paintSketches(painter, sketches);
}
