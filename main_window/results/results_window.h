// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "side_window.h"

class QPlainTextEdit;

// The learner's results beside the main window: the counts of each part of the test and the
// answers that were wrong, as text a screen reader walks line by line and that can be copied.
class ResultsWindow : public SideWindow
{
    Q_OBJECT

public:
    explicit ResultsWindow(QWidget* mainWindow);

    // Opens the window with the text, or shows it in the window open.
    void showText(const QString& text);
    QString text() const;

private:
    QPlainTextEdit* shown = nullptr;
};
