// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How a screen reader meets the board: as a figure described in words, whose ends, segments and
// rectangles it can walk one by one, each with its place on the screen for magnifiers and touch
// exploration. Installed before the first board is made.
void installBoardAccessibility();
