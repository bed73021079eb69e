// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "side_window.h"

#include "window_placement.h"

#include <QApplication>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>

SideWindow::SideWindow(QWidget* mainWindow) : QDialog(mainWindow)
{
    setAttribute(Qt::WA_WindowPropagation);
}

namespace {

// The main window, or a window of its own such as the presentation view.
bool isOfTheMainWindow(const QWidget* widget, const QWidget* mainWindow)
{
    for (; widget != nullptr; widget = widget->parentWidget()) {
        if (widget == mainWindow) {
            return true;
        }
    }
    return false;
}

} // namespace

void SideWindow::openBesideMainWindow(QWidget& focused)
{
    QWidget* mainWindow = parentWidget();
    // Before it is first shown the window's frame is not known yet; the main window's is alike.
    const QSize frameMargins = mainWindow->frameGeometry().size() - mainWindow->size();
    QList<QRect> othersOpen;
    for (const SideWindow* other :
         mainWindow->findChildren<SideWindow*>(Qt::FindDirectChildrenOnly)) {
        if (other != this && other->isVisible()) {
            othersOpen << other->frameGeometry();
        }
    }
    openAt(placeBeside(mainWindow->frameGeometry(), size() + frameMargins,
                       usableArea(*mainWindow->screen()), othersOpen),
           focused);
}

void SideWindow::openAt(QPoint place, QWidget& focused)
{
    QWidget* owner = parentWidget(); // the main window, or the presentation view
    if (!isActiveWindow()) {
        focusBefore = QApplication::focusWidget();
        if (!isOfTheMainWindow(focusBefore, owner)) {
            focusBefore = owner;
        }
    }
    move(place);
    show();
    raise();
    activateWindow();
    focused.setFocus(Qt::OtherFocusReason);
}

void SideWindow::done(int result)
{
    const bool hadFocus = isActiveWindow();
    QDialog::done(result);
    if (hadFocus) {
        giveTheFocusBack();
    }
}

void SideWindow::giveTheFocusBack()
{
    if (focusBefore != nullptr) {
        focusBefore->activateWindow();
        focusBefore->setFocus(Qt::OtherFocusReason);
    }
}

void SideWindow::holdText(QTextEdit& text, int columns, int lines)
{
    text.setReadOnly(true);
    // Read-only text takes no keyboard cursor unless asked: without one the keys could not walk
    // or select it.
    text.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text.setTabChangesFocus(true);
    text.setAccessibleName(windowTitle());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(&text);
    const QFontMetrics metrics = text.fontMetrics();
    const QMargins margins = layout->contentsMargins() + text.contentsMargins();
    resize(metrics.averageCharWidth() * columns + margins.left() + margins.right() + 16,
           metrics.lineSpacing() * lines + margins.top() + margins.bottom() + 16);
}
