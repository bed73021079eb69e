// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation_mode.h"

#include "presentation_window.h"
#include "window_commands.h"

#include <QAction>

// Keeps the checkable action and the presentation window in step, in both directions: toggling the
// action opens or closes the window, and the window's closed signal unchecks the action.
// showCase() stores its texts even while there is no window, so that setOn() can fill the window
// when it makes it.
PresentationMode::PresentationMode(QWidget& mainWindow, const Board& board,
                                   const WindowCommands& commands)
    : QObject(&mainWindow), mainWindow(mainWindow), board(board), commands(commands)
{
    connect(commands.action(Command::Presentation), &QAction::toggled, this,
            &PresentationMode::setOn);
}

void PresentationMode::showCase(const QString& name, const QString& message)
{
    caseName = name;
    stepMessage = message;
    if (window != nullptr) {
        window->showCase(caseName, stepMessage);
    }
}

void PresentationMode::setOn(bool on)
{
    if (!on) {
        if (window != nullptr && window->isVisible()) {
            window->close();
        }
        return;
    }
    if (window == nullptr) {
        window = new PresentationWindow(mainWindow, board);
        commands.lendAllKeysTo(*window);
        // If the action closed the window it is unchecked already, and setChecked(false) emits
        // nothing more.
        connect(window, &PresentationWindow::closed, this,
                [this] { commands.action(Command::Presentation)->setChecked(false); });
        window->showCase(caseName, stepMessage);
    }
    window->open();
}
