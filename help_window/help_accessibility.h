// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How a screen reader meets the help window: as a dialog, which it reads out when it opens, and
// its link as a link that it can press, though only OK takes the keyboard focus. Installed before
// the first help window is made.
void installHelpAccessibility();
