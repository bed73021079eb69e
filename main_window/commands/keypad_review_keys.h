// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// Keeps the keypad's keys for the screen reader. Orca reviews the screen with them (Home, Page Up,
// Page Down and the arrows of the keypad, with Num Lock off), but Qt tries a key as a shortcut
// before any control has it, and a keypad key that no shortcut names is tried again as the key of
// the main block: the clicker's Home, Page Up and Down and arrows would take the review keys
// before Orca could. So a key of the keypad is a shortcut only where it types a digit (the
// answers' keys, with Num Lock on); any other goes to the focused control as a key press, which
// the screen reader is handed first.
class KeypadReviewKeys : public QObject
{
    Q_OBJECT

public:
    // Watches every key of the application while it lives.
    explicit KeypadReviewKeys(QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
