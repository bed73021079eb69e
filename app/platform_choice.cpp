// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform_choice.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Settles the arguments that Qt starts with: asksForXcb weighs the environment against the user's
// arguments, and StartArguments extends its own pointer list to match.
bool isSet(const char* variable)
{
    return variable != nullptr && *variable != '\0';
}

} // namespace

bool asksForXcb(const char* qpaPlatform, const char* display,
                const std::vector<std::string_view>& arguments)
{
    const bool platformArgument =
        std::any_of(arguments.begin(), arguments.end(), [](std::string_view argument) {
            return argument == "-platform" || argument == "--platform";
        });
    return !isSet(qpaPlatform) && !platformArgument && isSet(display);
}

StartArguments::StartArguments(int argc, char* argv[]) : count(argc), pointers(argv, argv + argc)
{
    // Static, because the list stores only addresses, which must stay valid after the constructor
    // returns.
    static char platformOption[] = "-platform";
    static char xcbThenWayland[] = "xcb;wayland";
    // The program's name is skipped; std::min keeps the range empty when argc is 0.
    if (asksForXcb(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"),
                   std::vector<std::string_view>(argv + std::min(argc, 1), argv + argc))) {
        pointers.push_back(platformOption);
        pointers.push_back(xcbThenWayland);
        count += 2;
    }
    // Ends the list as argv ends, without being counted.
    pointers.push_back(nullptr);
}
