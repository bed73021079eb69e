// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Ends the event loop right after the window's first paint. There it stops callgrind's count of
// instructions, and prints the time since the launch that VANTREL_LAUNCH_NS names (nanoseconds
// since the epoch, as `date +%s%N` gives them), so that neither includes the program's teardown.
void quitOnFirstPaint(QWidget& window);
