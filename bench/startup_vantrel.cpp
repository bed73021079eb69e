// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quit_on_first_paint.h"
#include "start_up.h"

#include <QApplication>

// Vantrel's start-up, ending at the main window's first paint.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    StartUp windows;
    quitOnFirstPaint(windows.mainWindow);
    windows.mainWindow.show();
    return QApplication::exec();
}
