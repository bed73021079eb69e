#include "start_up.h"

#include "window_style.h"

#include <QApplication>

ApplicationIdentity::ApplicationIdentity()
{
    // The name, not the display name: X11 window titles would get " — Vantrel" appended.
    QApplication::setApplicationName(QStringLiteral("Vantrel"));
    QGuiApplication::setDesktopFileName(QStringLiteral("vantrel"));
    QApplication::setWindowIcon(programIcon());
}

StartUp::StartUp()
{
    mainWindow.setHelpWindow(&helpWindow);
}
