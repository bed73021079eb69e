// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keypad_review_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>

// Filters the whole application's events and accepts the shortcut query of non-digit keypad keys,
// so that Qt delivers them as ordinary key presses.
KeypadReviewKeys::KeypadReviewKeys(QObject* parent) : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool KeypadReviewKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool digit = key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9;
        // Keypad 7 with Num Lock off comes as Key_Home and is claimed; as Key_7 it passes.
        if (key->modifiers().testFlag(Qt::KeypadModifier) && !digit) {
            key->accept(); // the control has it, not a shortcut
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
