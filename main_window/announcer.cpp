// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "announcer.h"

#include "accessible_text.h"

#include <QAccessible>
#include <QTimer>

// Offers words to a screen reader as the text of a widget without size: say() keeps the newest and
// queues speak(), which publishes them and raises the accessibility events.
Announcer::Announcer(QWidget* parent) : QWidget(parent)
{
    AccessibleText<Announcer, QAccessible::Notification>::install();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(0, 0);
}

void Announcer::say(const QString& words)
{
    if (pending.isNull()) {
        QTimer::singleShot(0, this, &Announcer::speak);
    }
    pending = words;
}

void Announcer::speak()
{
    spoken = pending;
    // Null tells the next say() that nothing is queued, so it starts another call.
    pending = QString();
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
