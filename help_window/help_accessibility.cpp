// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help_accessibility.h"

#include "accessible_factory.h"
#include "link_label.h"
#include "tform2.h"

#include <QAccessibleWidget>

namespace {

// Gives Qt's accessibility layer its interfaces for the help window and its link. interfaceFor
// picks the wrapper by the object's type, and a press asked of the link's wrapper goes through
// LinkLabel::press, so it emits the same signal as a mouse click.
class AccessibleHelpWindow : public QAccessibleWidget
{
public:
    explicit AccessibleHelpWindow(TForm2* window) : QAccessibleWidget(window, QAccessible::Dialog)
    {
    }
};

class AccessibleLink : public QAccessibleWidget
{
public:
    explicit AccessibleLink(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name) {
            return link()->text();
        }
        return QAccessibleWidget::text(kind);
    }

    // Replaces the base class's list, so the press is the one action offered, and doAction ignores
    // other names.
    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override
    {
        if (action == pressAction()) {
            link()->press();
        }
    }

private:
    // The cast holds because the constructor accepts nothing but a LinkLabel.
    LinkLabel* link() const { return static_cast<LinkLabel*>(widget()); }
};

QAccessibleInterface* interfaceFor(const QString&, QObject* object)
{
    if (auto* window = qobject_cast<TForm2*>(object)) {
        return new AccessibleHelpWindow(window);
    }
    if (auto* link = qobject_cast<LinkLabel*>(object)) {
        return new AccessibleLink(link);
    }
    // Null tells Qt that this factory has nothing for the object.
    return nullptr;
}

} // namespace

void installHelpAccessibility()
{
    installAccessibleFactory<interfaceFor>();
}
