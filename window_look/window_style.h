// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <initializer_list>

class QFont;
class QIcon;
class QPoint;
class QWidget;

// The picture of the program: two crossing segments.
QIcon programIcon();

// The font of every text of the program.
QFont programFont();

// Gives a window of the program its chrome: the program's font, its icon once it is first
// painted, the client size its form gives it, fixed and never left maximised, a title bar with
// system menu, minimise and close boxes and no maximise box, and its frame at a fixed screen
// position, or moved the least distance that keeps it whole on its screen where it would not be.
void styleFixedWindow(QWidget& window, QPoint framePosition);

// Sizes each caption of the window to its text. The labels that start empty, which the program
// writes into, keep the width the form gives them, so that a new text does not lay them out
// again, and take the height of one line of text, as the other one-line texts given do; so a
// text written later sits where a caption's on the same row does.
void fitCaptionsToText(QWidget& window, std::initializer_list<QWidget*> otherTextLines = {});
