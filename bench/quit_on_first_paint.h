// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Ends the event loop right after the window's first paint.
void quitOnFirstPaint(QWidget& window);
