// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "side_window.h"

class QTextEdit;
class WindowCommands;

// What the test does and why, for a learner alone or with a screen reader: the cross product as
// arithmetic, its sign as the side of a line, the board's downward y, each stage and why the
// rectangles are needed, and the keys of each mode, as the window's commands name them. Headings
// and paragraphs in reading order, in a text that the keys walk and a screen reader reads whole.
class IntroductionWindow : public SideWindow
{
    Q_OBJECT

public:
    IntroductionWindow(QWidget* mainWindow, const WindowCommands& commands);

    // Beside the main window, with the focus at the start of the text.
    void open();

private:
    QTextEdit* text = nullptr;
};
