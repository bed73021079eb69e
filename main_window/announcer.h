// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

// What the window says to a screen reader beyond what it shows: that a pair was defined, and
// what it is. It is a notification that takes no room and draws nothing, which Orca speaks at
// once wherever the focus is, as it speaks the status line's messages.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    // Spoken once the program is back in its event loop, so that of several said while one
    // command runs only the last, the most precise, is heard.
    void say(const QString& words);

    QString text() const { return spoken; }

private:
    void speak();

    QString pending;
    QString spoken;
};
