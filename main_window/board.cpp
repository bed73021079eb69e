// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board.h"

#include "board_size.h"
#include "notes_painting.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdlib>

Board::Board(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
}

QSize Board::sizeHint() const
{
    return {boardWidth, boardHeight};
}

Board::Canvas Board::canvas() const
{
    return {image, strokes, penColor, penWidth, brushStyle, position};
}

void Board::restore(const Canvas& canvas)
{
    image = canvas.image;
    strokes = canvas.figure;
    penColor = canvas.penColor;
    penWidth = canvas.penWidth;
    brushStyle = canvas.brushStyle;
    position = canvas.position;
    scaledStale = true;
    update();
}

void Board::setNotes(BoardNotes shown)
{
    if (shown.empty() && shownNotes.empty()) {
        return;
    }
    shownNotes = std::move(shown);
    notesStale = true;
    update();
}

QImage Board::shownPicture() const
{
    if (shownNotes.empty() || image.isNull()) {
        return image;
    }
    QImage shown = image;
    QPainter painter(&shown);
    paintNotes(painter, shownNotes, font());
    return shown;
}

void Board::clear()
{
    image = QImage();
    strokes.clear();
    penColor = Qt::black;
    penWidth = 1;
    brushStyle = BrushStyle::Solid;
    position = {0, 0};
    update();
}

void Board::setPenColor(QColor color)
{
    penColor = color;
}

void Board::setPenWidth(int width)
{
    penWidth = width;
}

void Board::setBrushStyle(BrushStyle style)
{
    brushStyle = style;
}

void Board::moveTo(Point p)
{
    position = p;
}

void Board::lineTo(Point p)
{
    makeRasterIfCleared();
    const Point start = position;
    // Bresenham's walk from the current position, stopping one pixel short of p.
    const std::int64_t dx = std::abs(std::int64_t{p.x} - position.x);
    const std::int64_t dy = -std::abs(std::int64_t{p.y} - position.y);
    const int stepX = position.x < p.x ? 1 : -1;
    const int stepY = position.y < p.y ? 1 : -1;
    std::int64_t error = dx + dy;
    std::int64_t x = position.x;
    std::int64_t y = position.y;
    while (x != p.x || y != p.y) {
        stampPen(static_cast<int>(x), static_cast<int>(y));
        const std::int64_t doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            x += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            y += stepY;
        }
    }
    updateAround(QRect(QPoint(std::min(start.x, p.x), std::min(start.y, p.y)),
                       QPoint(std::max(start.x, p.x), std::max(start.y, p.y))));
    record(Stroke::Kind::Line, start, p);
    position = p;
}

void Board::rectangle(Point corner1, Point corner2)
{
    makeRasterIfCleared();
    const int left = std::min(corner1.x, corner2.x);
    const int right = std::max(corner1.x, corner2.x) - 1;
    const int top = std::min(corner1.y, corner2.y);
    const int bottom = std::max(corner1.y, corner2.y) - 1;
    if (right < left || bottom < top) {
        return;
    }
    if (brushStyle == BrushStyle::Solid) {
        fill(QRect(QPoint(left + 1, top + 1), QPoint(right - 1, bottom - 1)), Qt::white);
    }
    stampPenAlong(QRect(QPoint(left, top), QPoint(right, top)));
    stampPenAlong(QRect(QPoint(left, bottom), QPoint(right, bottom)));
    stampPenAlong(QRect(QPoint(left, top + 1), QPoint(left, bottom - 1)));
    stampPenAlong(QRect(QPoint(right, top + 1), QPoint(right, bottom - 1)));
    updateAround(QRect(QPoint(left, top), QPoint(right, bottom)));
    record(Stroke::Kind::Rectangle, corner1, corner2);
}

void Board::paintEvent(QPaintEvent* event)
{
    if (image.isNull()) {
        return;
    }
    QPainter painter(this);
    const qreal scale = devicePixelRatioF();
    if (scale == std::floor(scale)) {
        // At a whole factor each board pixel is shown as a crisp square.
        painter.drawImage(event->rect().topLeft(), image, event->rect());
    } else {
        painter.drawImage(QPoint(0, 0), evenlyScaled(scale));
    }
    if (!shownNotes.empty()) {
        painter.drawImage(QPoint(0, 0), notesLayer(scale));
    }
}

void Board::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        leftPressPending = true;
    }
}

void Board::mouseDoubleClickEvent(QMouseEvent*)
{
    // The second press of a double click comes here instead of to mousePressEvent; left
    // unanswered, its release gives no click, so a double click fixes one point.
}

void Board::mouseMoveEvent(QMouseEvent* event)
{
    const Point pixel = pixelUnder(*event);
    // Qt grabs the mouse for any button; only a held left button reports positions off the board.
    if (isOnBoard(pixel) || event->buttons().testFlag(Qt::LeftButton)) {
        emit moved(pixel.x, pixel.y);
    }
}

void Board::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore(); // the window opens its menu on a right click
        return;
    }
    if (!leftPressPending) {
        return;
    }
    leftPressPending = false;
    if (isOnBoard(pixelUnder(*event))) {
        emit clicked();
    }
}

void Board::showEvent(QShowEvent* event)
{
    // Qt hands widgets the pointer's position rounded to whole logical pixels: at a fractional
    // screen scale that can be the next board pixel over from the one under the pointer. The
    // window's own events still carry the fraction.
    if (QWindow* shownIn = window()->windowHandle(); shownIn != watchedWindow) {
        if (watchedWindow != nullptr) {
            watchedWindow->removeEventFilter(this);
        }
        watchedWindow = shownIn;
        watchedWindow->installEventFilter(this);
    }
    QWidget::showEvent(event);
}

void Board::changeEvent(QEvent* event)
{
    // A disabled board receives no release, so a press held across disabling is dropped.
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        leftPressPending = false;
    }
    QWidget::changeEvent(event);
}

Point Board::pixelUnder(const QMouseEvent& event) const
{
    QPointF global = event.globalPosition();
    // The same pointer as the window's last event, which keeps the fraction Qt rounds away.
    if (std::abs(global.x() - lastWindowPointer.x()) <= 0.5 &&
        std::abs(global.y() - lastWindowPointer.y()) <= 0.5) {
        global = lastWindowPointer;
    }
    const QPointF onBoard = mapFromGlobal(global);
    return boardPixelUnder(onBoard.x(), onBoard.y());
}

bool Board::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        lastWindowPointer = static_cast<QMouseEvent*>(event)->globalPosition();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void Board::makeRasterIfCleared()
{
    if (image.isNull()) {
        image = QImage(boardWidth, boardHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
        scaledStale = true;
        update();
    }
}

// At a fractional factor a board pixel would cover one or two screen pixels by turns, so one-pixel
// lines would come out thin or thick by where they lie. Here every coloured board pixel covers a
// whole square of the rounded-up factor, drawn over the white ones: every line and frame side has
// the same width on the screen.
const QImage& Board::evenlyScaled(qreal scale)
{
    if (scaledStale || scaled.devicePixelRatio() != scale) {
        const int block = static_cast<int>(std::ceil(scale));
        scaled = QImage(static_cast<int>(std::ceil(image.width() * scale)),
                        static_cast<int>(std::ceil(image.height() * scale)), QImage::Format_RGB32);
        scaled.fill(Qt::white);
        QPainter painter(&scaled);
        const QRgb white = QColor(Qt::white).rgb();
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if (line[x] != white) {
                    painter.fillRect(static_cast<int>(x * scale), static_cast<int>(y * scale),
                                     block, block, QColor(line[x]));
                }
            }
        }
        painter.end();
        scaled.setDevicePixelRatio(scale);
        scaledStale = false;
    }
    return scaled;
}

// Drawn at the screen's own density, so that letters and slanted lines come out smooth.
const QImage& Board::notesLayer(qreal scale)
{
    if (notesStale || notesImage.devicePixelRatio() != scale) {
        notesImage = QImage(static_cast<int>(std::ceil(boardWidth * scale)),
                            static_cast<int>(std::ceil(boardHeight * scale)),
                            QImage::Format_ARGB32_Premultiplied);
        notesImage.setDevicePixelRatio(scale);
        notesImage.fill(Qt::transparent);
        QPainter painter(&notesImage);
        paintNotes(painter, shownNotes, font());
        notesStale = false;
    }
    return notesImage;
}

void Board::fill(QRect area, QColor color)
{
    const QRect clipped = area.intersected(image.rect());
    if (clipped.isEmpty()) {
        return;
    }
    scaledStale = true;
    const QRgb rgb = color.rgb();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(line + clipped.left(), line + clipped.right() + 1, rgb);
    }
}

// The pen covers a square of its width around each pixel of a one-pixel-wide path.
void Board::stampPen(int x, int y)
{
    stampPenAlong(QRect(x, y, 1, 1));
}

// The pen's square swept along a horizontal or vertical run of pixels.
void Board::stampPenAlong(QRect run)
{
    if (run.isEmpty()) {
        return;
    }
    const int before = (penWidth - 1) / 2;
    const int after = penWidth - 1 - before;
    fill(run.adjusted(-before, -before, after, after), penColor);
}

void Board::record(Stroke::Kind kind, Point from, Point to)
{
    if (kind == Stroke::Kind::Line && from.x == to.x && from.y == to.y) {
        return; // a line to where it starts sets no pixel
    }
    strokes.push_back({kind, from, to, penColor.rgb() & 0xffffffu, penWidth,
                       kind == Stroke::Kind::Rectangle && brushStyle == BrushStyle::Solid});
}

// Repaints the pixels that a path drawn with the current pen can have touched.
void Board::updateAround(QRect path)
{
    const int margin = penWidth / 2 + 1;
    update(path.adjusted(-margin, -margin, margin, margin).intersected(rect()));
}
