// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "status_line.h"

#include "accessible_text.h"

// Presents a label to screen readers as a notification and announces its text on request.
StatusLine::StatusLine(QWidget* parent) : QLabel(parent)
{
    AccessibleText<StatusLine, QAccessible::Notification>::install();
}

void StatusLine::announce()
{
    if (text().isEmpty()) {
        return;
    }
    // Reported as newly shown even if the label was already visible.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
