// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QEvent>
#include <QPoint>

class QWidget;

// Input to the main window as a user gives it, each step until the event queue is empty, so
// that it includes the repaint it causes.
void settle();
void press(QWidget& window, const char* button);
void sendToBoard(QWidget& window, QEvent::Type type, QPoint p, Qt::MouseButton button);
void clickBoard(QWidget& window, QPoint p);
// The pointer's move over the board to p, with no button held.
void moveOverBoard(QWidget& window, QPoint p);
