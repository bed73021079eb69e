// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QPointer>

class QTextEdit;

// The numbers of the test in a window of their own, which stays while the pointer moves and is
// reached from the keyboard: the text can be walked, selected and copied, and a screen reader
// reads it. It keeps the main window's font.
class NumbersWindow : public QDialog
{
    Q_OBJECT

public:
    explicit NumbersWindow(QWidget* mainWindow);

    void setNumbers(const QString& numbers);
    // Shows the window beside the main window, whole on its screen, with the focus in the text.
    void openBesideMainWindow();
    // Closing from the keyboard gives the focus back to where it was when the window opened.
    void done(int result) override;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTextEdit* text = nullptr;
    QPointer<QWidget> focusBefore;
};
