// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "command_line.h"
#include "program_language.h"
#include "tform1.h"
#include "tform2.h"

#include <memory>

// Names the application and gives it its icon.
struct ApplicationIdentity
{
    ApplicationIdentity();
};

// The program's two windows: the application named and its language chosen first, then the main
// window; the help window is made, hidden, when the user first asks for it, so that start-up does
// not wait for a window it may never show.
struct StartUp
{
    StartUp();

    // The main window shown, with the pair or the lesson that the command line gave, if any.
    void showMainWindow(const CommandLine& commandLine);

    ApplicationIdentity identity; // declared first: the windows are made after it
    ProgramLanguage language;
    TForm1 mainWindow;
    std::unique_ptr<TForm2> helpWindow;
};
