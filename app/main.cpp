// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform_choice.h"
#include "start_up.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    StartArguments arguments(argc, argv);
    QApplication application(arguments.count, arguments.values());
    StartUp windows;
    windows.mainWindow.show();
    return QApplication::exec();
}
