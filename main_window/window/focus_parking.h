// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QWidget>
#include <optional>

// A control disabled while it has its window's keyboard focus leaves the focus with the window
// rather than passing it to the next control, as Qt would, so that the next Space or Enter
// presses nothing the user did not aim at; Tab and Shift+Tab go on from the control's place in
// the tab order. This holds whether or not the window is active: Qt moves an inactive window's
// focus on too, and the user meets it when the window comes back.
class FocusParking
{
public:
    explicit FocusParking(QWidget& window) : window(window) {}

    void disable(QWidget* control);
    // Where the focus is parked, gives it to the control, which the user is to press next.
    void resumeAt(QWidget* control);
    // Tab (next) or Shift+Tab from the place of a parked focus: whether a control took the
    // focus. None when the focus is not parked, so the window moves it as usual.
    std::optional<bool> moveOn(bool next);

private:
    QWidget& window;
    QPointer<QWidget> parkedAt; // the disabled control whose place Tab goes on from
};
