// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

// The status line: a label whose messages a screen reader speaks as they appear.
//
// Orca voices a changed name only on the object that has the focus, which the status line never
// has, and at a conclusion the focus moves to the window, whose title it then reads. What it does
// speak at once, wherever the focus is, is a notification that is shown. So the status line
// tells assistive technology that it is a notification, and announce() shows it anew.
class StatusLine : public QLabel
{
    Q_OBJECT

public:
    explicit StatusLine(QWidget* parent = nullptr);

    // The message now shown, to be spoken; an empty line says nothing.
    void announce();
};
