// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How a screen reader meets the window's menu: each entry with its key, which Orca speaks beside
// the entry's name, checked or not where it can be checked; and the menu, while it is open,
// among the application's windows, where a screen reader walking the application finds it.
// Installed before the first menu is made.
void installMenuAccessibility();
