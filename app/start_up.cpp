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
    QApplication::setWindowIcon(programIcon());
}

StartUp::StartUp()
{
    mainWindow.setHelpWindow(&helpWindow);
}
