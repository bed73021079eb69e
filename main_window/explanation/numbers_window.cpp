// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers_window.h"

#include "numbers_text.h"

#include <QKeyEvent>

namespace {

// Room for the longest line of a pair on the board and every line of a conclusion.
constexpr int columns = 64;
constexpr int lines = 11;

} // namespace

NumbersWindow::NumbersWindow(QWidget* mainWindow) : SideWindow(mainWindow), text(new NumbersText)
{
    setPlace({});

    // A rich text editor, though it shows plain text: a screen reader's review keys read it line by
    // line, where a plain text editor reaches them as one line.
    text->setAcceptRichText(false);
    text->installEventFilter(this);
    holdText(*text, columns, lines);
}

// The keys that walk the text are its own, before the main window's commands that a clicker
// gives with some of them (Page Down, the arrows, Home). Ctrl+Page Down and Ctrl+Page Up walk no
// text: they stay the next and the previous pair.
bool NumbersWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == text && event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool pageKey = key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown;
        if (pageKey && key->modifiers().testFlag(Qt::ControlModifier)) {
            return SideWindow::eventFilter(watched, event);
        }
        switch (key->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            event->accept();
            return true;
        default:
            break;
        }
    }
    return SideWindow::eventFilter(watched, event);
}

void NumbersWindow::setNumbers(const QString& numbers)
{
    // The same numbers again keep the reader's place and selection.
    if (numbers != text->toPlainText()) {
        text->setPlainText(numbers);
    }
}

void NumbersWindow::setPlace(const QString& place)
{
    const QString title = tr("Numbers of the test");
    setWindowTitle(place.isEmpty() ? title : tr("%1 \u2013 %2").arg(title, place));
}

void NumbersWindow::openBesideMainWindow()
{
    SideWindow::openBesideMainWindow(*text);
}
