// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tform1.h"
#include "tform2.h"

// Names the application and gives it its icon.
struct ApplicationIdentity
{
    ApplicationIdentity();
};

// The program's two windows, made as start-up makes them: the application named first, then
// the main window, then the help window, hidden.
struct StartUp
{
    StartUp();

    ApplicationIdentity identity; // declared first: the windows are made after it
    TForm1 mainWindow;
    TForm2 helpWindow;
};
