// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "focus_parking.h"

// Moves the focus to the window before disabling the control that has it, and remembers that
// control for resumeAt() or moveOn(), each of which ends the parking.
void FocusParking::disable(QWidget* control)
{
    // The window's focus widget, active or not: Qt would move that one on too.
    if (window.focusWidget() == control) {
        parkedAt = control;
        window.setFocus(Qt::OtherFocusReason);
    }
    control->setEnabled(false);
}

void FocusParking::resumeAt(QWidget* control)
{
    // parkedAt can outlast the parking when the focus has since gone elsewhere, so the focus
    // widget is tested too.
    if (!parkedAt.isNull() && window.focusWidget() == &window) {
        parkedAt.clear();
        control->setFocus(Qt::OtherFocusReason);
    }
}

std::optional<bool> FocusParking::moveOn(bool next)
{
    if (parkedAt.isNull() || window.focusWidget() != &window) {
        return std::nullopt;
    }
    const auto takesTabFocus = [this](const QWidget* widget) {
        return widget != &window && widget->isEnabled() && widget->isVisibleTo(&window) &&
               (widget->focusPolicy() & Qt::TabFocus) && widget->focusProxy() == nullptr;
    };
    QWidget* const parked = parkedAt;
    parkedAt.clear();
    QWidget* candidate = parked;
    // The focus chain is a ring, so the search ends at the parked control at the latest; false
    // then leaves the focus with the window.
    do {
        candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
    } while (candidate != parked && !takesTabFocus(candidate));
    if (candidate == parked) {
        return false;
    }
    candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}
