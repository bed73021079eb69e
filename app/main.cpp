// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_line.h"
#include "platform_choice.h"
#include "start_up.h"

#include <QApplication>

// Reads the command line before any QApplication exists, so help, version and refused arguments
// end the program there; otherwise it shows the main window and runs the event loop.
int main(int argc, char* argv[])
{
    const CommandLine commandLine = readCommandLine(argc, argv);
    if (commandLine.exitCode) {
        return *commandLine.exitCode;
    }
    StartArguments arguments(argc, argv);
    QApplication application(arguments.count, arguments.values());
    StartUp windows;
    windows.showMainWindow(commandLine);
    return QApplication::exec();
}
