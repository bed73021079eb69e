// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quit_on_first_paint.h"

#include <QApplication>
#include <QWidget>

// Measures the start-up of an empty Qt window; the paint watcher is installed before the window is
// shown.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(672, 416);
    quitOnFirstPaint(window);
    window.show();
    return QApplication::exec();
}
