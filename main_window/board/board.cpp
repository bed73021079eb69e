// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board.h"

#include "accessible_board.h"
#include "board_size.h"
#include "board_sketch.h"
#include "even_scaling.h"
#include "notes_painting.h"

#include <QAccessible>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QWindow>
#include <cmath>

Board::Board(QWidget* parent) : QWidget(parent)
{
    installBoardAccessibility();
    setMouseTracking(true);
}

namespace {

// The square round an end, and the pixels it is drawn on.
constexpr int focusMarkReach = 4;

QRectF focusMarkSquare(Point end)
{
    return {end.x - focusMarkReach + 0.5, end.y - focusMarkReach + 0.5, 2.0 * focusMarkReach,
            2.0 * focusMarkReach};
}

QRect focusMarkPixels(Point end)
{
    return {end.x - focusMarkReach - 1, end.y - focusMarkReach - 1, 2 * focusMarkReach + 3,
            2 * focusMarkReach + 3};
}

// The pixels of a sketch's four sides, with a pixel round them for a fractional scale's
// smoothing: all that a change of it repaints.
QRegion sketchPixels(const BoardRectangle& r)
{
    const QRect box(QPoint(r.left, r.top), QPoint(r.right, r.bottom));
    QRegion sides;
    sides += QRect(box.left(), box.top(), box.width(), 1).adjusted(-1, -1, 1, 1);
    sides += QRect(box.left(), box.bottom(), box.width(), 1).adjusted(-1, -1, 1, 1);
    sides += QRect(box.left(), box.top(), 1, box.height()).adjusted(-1, -1, 1, 1);
    sides += QRect(box.right(), box.top(), 1, box.height()).adjusted(-1, -1, 1, 1);
    return sides;
}

} // namespace

void Board::setSketches(std::vector<BoardSketch> drawn)
{
    for (const BoardSketch& sketch : shownSketches) {
        update(sketchPixels(sketch.rectangle));
    }
    shownSketches = std::move(drawn);
    for (const BoardSketch& sketch : shownSketches) {
        update(sketchPixels(sketch.rectangle));
    }
    emit shownChanged();
}

void Board::setFocusMark(std::optional<Point> end)
{
    if (end.has_value() == focusMark.has_value() &&
        (!end || (end->x == focusMark->x && end->y == focusMark->y))) {
        return;
    }
    if (focusMark) {
        update(focusMarkPixels(*focusMark));
    }
    focusMark = end;
    if (focusMark) {
        update(focusMarkPixels(*focusMark));
    }
}

void Board::setFigure(FigureInWords figure)
{
    if (figure.description == shownFigure.description &&
        figure.parts.size() == shownFigure.parts.size()) {
        return;
    }
    const bool partsChanged = figure.parts.size() != shownFigure.parts.size();
    shownFigure = std::move(figure);
    QAccessibleEvent described(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
    if (partsChanged) {
        QAccessibleEvent reordered(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reordered);
    }
}

QSize Board::sizeHint() const
{
    return {boardWidth, boardHeight};
}

void Board::setCanvas(const BoardCanvas& canvas)
{
    shownCanvas = canvas;
    scaledStale = true;
    update();
    emit shownChanged();
}

void Board::setNotes(BoardNotes shown)
{
    if (shown.empty() && shownNotes.empty()) {
        return;
    }
    shownNotes = std::move(shown);
    notesStale = true;
    update();
    emit shownChanged();
}

QImage Board::shownPicture() const
{
    QImage shown = shownCanvas.image();
    if ((shownNotes.empty() && shownSketches.empty()) || shown.isNull()) {
        return shown;
    }
    QPainter painter(&shown);
    paintNotes(painter, shownNotes, font());
    paintSketches(painter, shownSketches);
    return shown;
}

void Board::clear()
{
    showChanged(shownCanvas.clear());
}

void Board::setPenColor(QColor color)
{
    shownCanvas.setPenColor(color);
}

void Board::setPenWidth(int width)
{
    shownCanvas.setPenWidth(width);
}

void Board::setBrushStyle(BrushStyle style)
{
    shownCanvas.setBrushStyle(style);
}

void Board::moveTo(Point p)
{
    shownCanvas.moveTo(p);
}

void Board::lineTo(Point p)
{
    showChanged(shownCanvas.lineTo(p));
}

void Board::rectangle(Point corner1, Point corner2)
{
    showChanged(shownCanvas.rectangle(corner1, corner2));
}

void Board::paintEvent(QPaintEvent* event)
{
    const QImage& picture = shownCanvas.image();
    if (picture.isNull()) {
        return;
    }
    QPainter painter(this);
    const qreal scale = devicePixelRatioF();
    if (scale == std::floor(scale)) {
        // At a whole factor each board pixel is shown as a crisp square.
        painter.drawImage(event->rect().topLeft(), picture, event->rect());
    } else {
        painter.drawImage(QPoint(0, 0), scaledPicture(scale));
    }
    if (!shownNotes.empty()) {
        painter.drawImage(QPoint(0, 0), notesLayer(scale));
    }
    paintSketches(painter, shownSketches);
    if (focusMark && hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(focusMarkSquare(*focusMark));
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
    const QPointF global = event.globalPosition();
    // The same pointer as the window's last event, which keeps the fraction Qt rounds away: from
    // the window's own corner, since the window's place on the screen is rounded too.
    if (std::abs(global.x() - lastWindowPointer.global.x()) <= 0.5 &&
        std::abs(global.y() - lastWindowPointer.global.y()) <= 0.5) {
        const QPointF onBoard = lastWindowPointer.inWindow - QPointF(mapTo(window(), QPoint(0, 0)));
        return boardPixelUnder(onBoard.x(), onBoard.y());
    }
    const QPointF onBoard = mapFromGlobal(global);
    return boardPixelUnder(onBoard.x(), onBoard.y());
}

void Board::takePointerWhereItIs()
{
    const QPointF onBoard = mapFromGlobal(QPointF(QCursor::pos()));
    const Point pixel = boardPixelUnder(onBoard.x(), onBoard.y());
    if (isEnabled() && isOnBoard(pixel)) {
        emit moved(pixel.x, pixel.y);
    }
}

bool Board::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        lastWindowPointer = {static_cast<QMouseEvent*>(event)->globalPosition(),
                             static_cast<QMouseEvent*>(event)->position()};
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void Board::showChanged(QRect pixels)
{
    if (pixels.isEmpty()) {
        return;
    }
    scaledStale = true;
    update(pixels);
    emit shownChanged();
}

const QImage& Board::scaledPicture(qreal scale)
{
    if (scaledStale || scaled.devicePixelRatio() != scale) {
        scaled = evenlyScaled(shownCanvas.image(), scale);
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
