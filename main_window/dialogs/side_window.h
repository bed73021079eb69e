// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class QTextEdit;
#include <QPointer>

// A small window of the main window's that opens beside it, whole on its screen, with the focus
// in it, and gives the focus back to where it was when it closes from the keyboard or is done.
// It keeps the main window's font, now and when it changes, as the main window's controls do.
class SideWindow : public QDialog
{
    Q_OBJECT

public:
    explicit SideWindow(QWidget* mainWindow);

    // Closing from the keyboard gives the focus back to where it was when the window opened.
    void done(int result) override;

protected:
    // Shows the window beside the main window with the focus on the control; the focus it came
    // from is kept unless the window is open already.
    void openBesideMainWindow(QWidget& focused);
    // The same with the window's frame at the place, in screen coordinates.
    void openAt(QPoint place, QWidget& focused);
    // The window holds the text alone, read-only, named as the window is, and sized for the
    // columns and lines of its type: the keys walk and select it (Tab leaves it), and a screen
    // reader reads it line by line.
    void holdText(QTextEdit& text, int columns, int lines);

private:
    // Back to where the focus was when the window opened.
    void giveTheFocusBack();

    QPointer<QWidget> focusBefore;
};
