// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>

// Gives Qt a factory of accessible interfaces for the program's own widgets, once however often
// it is asked; before a screen reader first asks about one of them.
template <QAccessible::InterfaceFactory factory> void installAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed)
}
