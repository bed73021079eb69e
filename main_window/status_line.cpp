// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "status_line.h"

#include <QAccessibleWidget>

namespace {

// Lets a screen reader read the status line as a notification whose name is the text shown at that
// moment. Constructing the first StatusLine installs the factory that supplies this interface, and
// announce() raises the event that draws attention to it.
class StatusLineAccessible : public QAccessibleWidget
{
public:
    explicit StatusLineAccessible(StatusLine* line)
        : QAccessibleWidget(line, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name) {
            return static_cast<const QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* statusLineAccessible(const QString&, QObject* object)
{
    if (auto* line = qobject_cast<StatusLine*>(object)) {
        return new StatusLineAccessible(line);
    }
    // Null leaves other objects to Qt's remaining factories.
    return nullptr;
}

} // namespace

StatusLine::StatusLine(QWidget* parent) : QLabel(parent)
{
    // A function's static is initialised once, so further lines install nothing.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(statusLineAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled)
}

void StatusLine::announce()
{
    if (text().isEmpty()) {
        return;
    }
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
