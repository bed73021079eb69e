// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>
#include <vector>

// Whether to ask Qt for its X11 platform, xcb. A Wayland compositor places a client's windows
// itself and gives them a title bar of Qt's own, so the two windows would not stand where they
// belong; through XWayland they do. So when the user has chosen no platform (no QT_QPA_PLATFORM,
// no -platform argument) and an X display is there, Vantrel takes xcb; otherwise Qt's own choice
// stands, and a desktop without XWayland still starts, on Wayland.
bool asksForXcb(const char* qpaPlatform, const char* display,
                const std::vector<std::string_view>& arguments);

// The arguments to start Qt with: the program's own, and "-platform xcb;wayland" when asksForXcb
// says so for this process's environment. Qt tries the platforms of the list in turn, so a
// DISPLAY that names no running X server still leaves Wayland. The choice goes to Qt as an
// argument rather than through QT_QPA_PLATFORM because programs that Vantrel starts inherit its
// environment: a browser opened by the help link must make its own choice.
class StartArguments
{
public:
    StartArguments(int argc, char* argv[]);

    int count = 0; // Qt keeps a reference to it for the application's lifetime
    char** values() { return pointers.data(); }

private:
    std::vector<char*> pointers;
};
