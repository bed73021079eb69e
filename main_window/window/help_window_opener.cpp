// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help_window_opener.h"

#include <QWidget>

// Asks the source for the window at each request, and shows, raises and activates it only when
// hidden.
void HelpWindowOpener::open() const
{
    if (!helpWindow) {
        return;
    }
    QWidget& help = helpWindow();
    if (!help.isHidden()) {
        return;
    }
    help.show();
    help.raise();
    help.activateWindow();
}
