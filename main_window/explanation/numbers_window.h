// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "side_window.h"

class NumbersText;

// The numbers of the test in a window of their own, which stays while the pointer moves and is
// reached from the keyboard: the text can be walked, selected and copied, and a screen reader
// reads it.
class NumbersWindow : public SideWindow
{
    Q_OBJECT

public:
    explicit NumbersWindow(QWidget* mainWindow);

    void setNumbers(const QString& numbers);
    // The place in the lesson of the pair whose numbers they are, after the title; empty: none.
    void setPlace(const QString& place);
    // Shows the window beside the main window, whole on its screen, with the focus in the text.
    void openBesideMainWindow();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    NumbersText* text = nullptr;
};
