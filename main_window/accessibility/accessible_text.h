// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "accessible_factory.h"
#include "spoken_question.h"

#include <QAccessibleWidget>

// How a screen reader meets a widget of the program's own that shows one text: in the given role,
// named by the text it shows, as Qt names its labels, and described by the description it is given
// alone, never by its tooltip in its place (the status line's tooltip holds every number so far,
// its description only those that the last stage added). Both are said with their formulas in
// words, which a speech synthesizer reads as they are meant. The widget class calls install() when
// its first widget is made, before a screen reader can ask about one.
template <class Widget, QAccessible::Role shownAs> class AccessibleText : public QAccessibleWidget
{
public:
    explicit AccessibleText(Widget* shown) : QAccessibleWidget(shown, shownAs) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name) {
            return inSpokenWords(static_cast<const Widget*>(widget())->text());
        }
        if (kind == QAccessible::Description) {
            return inSpokenWords(widget()->accessibleDescription());
        }
        return QAccessibleWidget::text(kind);
    }

    static void install() { installAccessibleFactory<interfaceFor>(); }

private:
    static QAccessibleInterface* interfaceFor(const QString&, QObject* object)
    {
        if (auto* shown = qobject_cast<Widget*>(object)) {
            return new AccessibleText(shown);
        }
        return nullptr;
    }
};
