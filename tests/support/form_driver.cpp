// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_driver.h"

#include "board.h"
#include "spin_edit.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QWindow>

QPushButton* button(const QWidget& window, const char* name)
{
    return control<QPushButton>(window, name);
}

QString labelText(const QWidget& window, const char* name)
{
    // A caption or a coordinate label: both show their text as the property "text".
    return control<QWidget>(window, name)->property("text").toString();
}

// The text is measured as one unwrapped line in the label's own font; contentsRect leaves out
// frame and margins, so a text that reaches into them counts as not fitting.
bool textFits(const QWidget& window, const char* name)
{
    const auto* label = control<QWidget>(window, name);
    return QFontMetrics(label->font()).horizontalAdvance(labelText(window, name)) <=
           label->contentsRect().width();
}

SpinEdit* field(const QWidget& window, const char* name)
{
    return control<SpinEdit>(window, name);
}

Board* board(const QWidget& window)
{
    return control<Board>(window, "Image1");
}

// Walks the window's direct accessible children in order and takes the first notification not
// named Label16, so a second one after it would go unread.
QString said(QWidget& window)
{
    const QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(&window);
    for (int index = 0; index < shown->childCount(); ++index) {
        const QAccessibleInterface* child = shown->child(index);
        if (child->role() == QAccessible::Notification &&
            child->object()->objectName() != "Label16") {
            return child->text(QAccessible::Name);
        }
    }
    // A visible placeholder rather than an empty string, so that a failed comparison tells a
    // missing notification from an empty one.
    return QStringLiteral("(no notification)");
}

// A widget must hold the focus: its accessible interface is used straight away.
QString readOnFocus()
{
    return QAccessible::queryAccessibleInterface(QApplication::focusWidget())
        ->text(QAccessible::Name);
}

QString readAsItOpens(QWidget& window)
{
    QStringList read;
    // Hidden and empty labels are passed over; isVisible is also false while the window itself is
    // not shown, so nothing is read before that.
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty()) {
            read << QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
        }
    }
    return read.join(' ');
}

QString focusedControl()
{
    QWidget* focused = QApplication::focusWidget();
    // Typing focus sits in the line edit inside a SpinEdit, whose name would mean nothing to a
    // test, so the search steps up to the parent. With no focus both casts give null and the
    // result is an empty string.
    if (qobject_cast<QLineEdit*>(focused) && qobject_cast<SpinEdit*>(focused->parentWidget())) {
        focused = focused->parentWidget();
    }
    return focused ? focused->objectName() : QString();
}

QAction* action(const QWidget& window, const char* name)
{
    return control<QAction>(window, name);
}

QImage shownPixels(const QWidget& widget)
{
    // Repaint requests still in the queue must be delivered first, or the store would hold the
    // previous frame.
    QCoreApplication::sendPostedEvents();
    // Relies on a raster backing store, whose paint device is a QImage; for another device the
    // cast gives null.
    const auto* store = dynamic_cast<const QImage*>(widget.window()->backingStore()->paintDevice());
    const qreal scale = widget.devicePixelRatio();
    // Widget geometry is in logical pixels, the store in device pixels: at scale 2 a 100 x 30
    // widget at (10, 20) is copied from (20, 40) as 200 x 60.
    const QRect onStore(widget.mapTo(widget.window(), QPoint()) * scale, widget.size() * scale);
    return store->copy(onStore).convertToFormat(QImage::Format_RGB32);
}

QImage plainLabelPixels(const QWidget& like, const QString& text)
{
    QLabel plain(text);
    plain.setFont(like.font());
    plain.setPalette(like.palette());
    plain.resize(like.size());
    // The same format as shownPixels returns, so that the two images can be compared directly.
    return plain.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QList<QAction*> submenuEntries(const QWidget& window, const char* name)
{
    const QMenu* submenu = action(window, name)->menu<QMenu*>();
    // The wait runs the event loop, which lets the window fill the submenu meanwhile; on timeout
    // the program ends rather than returning an empty list.
    if (!QTest::qWaitFor([submenu] { return !submenu->actions().isEmpty(); })) {
        qFatal("the submenu of %s has no entries", name);
    }
    return submenu->actions();
}

void pressKey(QKeyCombination key)
{
    QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
}

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void showAndActivate(QWidget& window)
{
    window.show();
    window.activateWindow();
    // Until the window is active there may be no focus widget, which pressKey and readOnFocus
    // depend on.
    if (!QTest::qWaitForWindowActive(&window)) {
        qFatal("window did not become active");
    }
}

void clickButton(QPushButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

void typeInto(SpinEdit* field, const QString& text)
{
    field->setFocus(Qt::MouseFocusReason);
    // Selecting all and deleting empties the field first, so the keys replace the old value
    // instead of joining it; an empty text leaves the field empty.
    field->findChild<QLineEdit*>()->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

void constructPair(QWidget& window, const SegmentPair& pair)
{
    // Point n takes fields n and n + 4: a p3 of (50, 220) goes to SpinEdit3 and SpinEdit7. The
    // values are set directly, without the key events typeInto sends.
    field(window, "SpinEdit1")->setValue(pair.p1.x);
    field(window, "SpinEdit5")->setValue(pair.p1.y);
    field(window, "SpinEdit2")->setValue(pair.p2.x);
    field(window, "SpinEdit6")->setValue(pair.p2.y);
    field(window, "SpinEdit3")->setValue(pair.p3.x);
    field(window, "SpinEdit7")->setValue(pair.p3.y);
    field(window, "SpinEdit4")->setValue(pair.p4.x);
    field(window, "SpinEdit8")->setValue(pair.p4.y);
    clickButton(button(window, buttons::construct));
}

QImage boardPixels(const QWidget& window)
{
    Board* shown = board(window);
    // On a dense screen a board pixel covers several screen pixels: take the one at its centre.
    const QImage screen = shown->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal scale = screen.devicePixelRatio();
    QImage pixels(shown->size(), QImage::Format_RGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            // The half picks the centre: at scale 2 board pixel 3 covers screen pixels 6 and 7,
            // and 3.5 * 2 reads 7; at scale 1 it truncates back to 3.
            pixels.setPixel(x, y, screen.pixel(int((x + 0.5) * scale), int((y + 0.5) * scale)));
        }
    }
    return pixels;
}

QColor pixelAt(const QImage& image, QPoint p)
{
    return image.pixelColor(p);
}

bool isBlack(const QImage& image, QPoint p)
{
    return image.pixelColor(p) == QColor(Qt::black);
}

bool isWhite(const QImage& image, QPoint p)
{
    return image.pixelColor(p) == QColor(Qt::white);
}

// One pixel of the nine that is not black is enough to fail. At the image's border the neighbours
// outside it read as an invalid colour, which is not black, so the answer there is false.
bool hasDotAt(const QImage& image, QPoint p)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (!isBlack(image, p + QPoint(dx, dy))) {
                return false;
            }
        }
    }
    return true;
}

void boardMove(QWidget& window, QPoint p)
{
    QTest::mouseMove(board(window), p);
}

void boardPress(QWidget& window, QPoint p, Qt::MouseButton button)
{
    QTest::mousePress(board(window), button, {}, p);
}

void boardRelease(QWidget& window, QPoint p, Qt::MouseButton button)
{
    QTest::mouseRelease(board(window), button, {}, p);
}

void boardDrag(QWidget& window, QPoint from, QPoint to)
{
    boardMove(window, from);
    boardPress(window, from);
    // The stop halfway gives the board a move that is neither the start nor the end of the drag.
    boardMove(window, (from + to) / 2);
    boardMove(window, to);
    boardRelease(window, to);
}

void boardDoubleClick(QWidget& window, QPoint p)
{
    QTest::mouseDClick(board(window), Qt::LeftButton, {}, p);
}

void boardClickAt(QWidget& window, QPoint p)
{
    boardMove(window, p);
    boardPress(window, p);
    boardRelease(window, p);
}

void boardClickBetweenPixels(QWidget& window, QPointF p)
{
    QWindow* const handle = window.windowHandle();
    // mapTo works here in whole pixels, so the fraction is added afterwards in QPointF; QTest's
    // mouse functions take a QPoint and would lose it.
    const QPointF local = QPointF(board(window)->mapTo(&window, QPoint(0, 0))) + p;
    const QPointF global = handle->mapToGlobal(local);
    // Far enough apart that no two presses count as a double click.
    static ulong timestamp = 1'000'000'000;
    const auto send = [&](QEvent::Type type, Qt::MouseButtons held, Qt::MouseButton button) {
        // The static clock runs on across calls: with three events a click, successive presses lie
        // 30,000 ms apart.
        timestamp += 10'000;
        qt_handleMouseEvent(handle, local, global, held, button, type, Qt::NoModifier,
                            static_cast<int>(timestamp));
    };
    send(QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    // The held buttons are those after the event, so a release reports none held while still
    // naming the left button as the one that changed.
    send(QEvent::MouseButtonRelease, Qt::NoButton, Qt::LeftButton);
    QCoreApplication::processEvents();
}
