// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "start_up.h"

#include "window_style.h"

#include <QApplication>

ApplicationIdentity::ApplicationIdentity()
{
    // The name, not the display name: X11 window titles would get " — Vantrel" appended.
    QApplication::setApplicationName(QStringLiteral("Vantrel"));
    QGuiApplication::setDesktopFileName(QStringLiteral(VANTREL_APP_ID));
    // Before any window exists, so that no text is first laid out in another font.
    QApplication::setFont(programFont());
}

StartUp::StartUp()
{
    mainWindow.setHelpWindowSource([this]() -> QWidget& {
        if (helpWindow == nullptr) {
            helpWindow = std::make_unique<TForm2>();
        }
        return *helpWindow;
    });
}

void StartUp::showMainWindow(const CommandLine& commandLine)
{
    if (commandLine.pair) {
        mainWindow.startWith(*commandLine.pair);
    }
    mainWindow.show();
    // After the window is shown, so that what a file gets wrong is told beside it.
    if (!commandLine.lessonFile.isEmpty()) {
        mainWindow.startWithLesson(commandLine.lessonFile);
    }
}
