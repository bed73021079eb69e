// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessible_menu.h"

#include "accessible_factory.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QWindow>
#include <vector>

namespace {

// Presents the application, its menus and their entries to assistive technology as one tree. The
// factory function at the end answers for the application object and for menus; a menu makes an
// entry's interface when that child is first asked for, registers it with Qt and deletes it when
// the menu's own interface goes. Entries keep no copy of an action's text or state but read them
// from the action and its menu at each call, so they cannot go stale. An action asked for by a
// screen reader ends in the same QAction that a click would trigger.
class AccessibleMenuEntry : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    AccessibleMenuEntry(QMenu* menu, QAction* action) : menu(menu), action(action) {}

    // Has to hold before calls such as rect() or state(), which use the menu and the action
    // without checking them.
    bool isValid() const override { return menu != nullptr && action != nullptr; }
    QObject* object() const override { return action; }
    QWindow* window() const override { return menu != nullptr ? menu->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(menu);
    }
    QAccessibleInterface* child(int index) const override
    {
        // A submenu is its entry's single child, at index 0, so a reader can walk from an entry
        // into the menu that it opens.
        return index == 0 && action->menu() != nullptr
                   ? QAccessible::queryAccessibleInterface(action->menu())
                   : nullptr;
    }
    int childCount() const override { return action->menu() != nullptr ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Comparing pointers works because Qt keeps the interface it made for the submenu and
        // gives the same one back.
        return child != nullptr && child == this->child(0) ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name:
            // Drops the mnemonic mark, so that "&Open" is read as "Open".
            return QString(action->text()).remove(QLatin1Char('&'));
        case QAccessible::Accelerator:
            return action->shortcut().toString(QKeySequence::NativeText);
        case QAccessible::Description:
            // A screen reader says "checked" of a checked entry, and nothing of one that is not.
            return action->isCheckable() && !action->isChecked()
                       ? QCoreApplication::translate("AccessibleMenu", "not checked")
                       : QString();
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        // The geometry is in the menu's coordinates, while accessibility clients expect the
        // screen's.
        const QRect shown = menu->actionGeometry(action);
        return {menu->mapToGlobal(shown.topLeft()), shown.size()};
    }
    QAccessible::Role role() const override
    {
        return action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.disabled = !action->isEnabled();
        state.focusable = action->isEnabled() && !action->isSeparator();
        state.focused = menu->activeAction() == action;
        state.checkable = action->isCheckable();
        state.checked = action->isChecked();
        state.hasPopup = action->menu() != nullptr;
        state.invisible = !action->isVisible();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: the action interface is a second base with an address of its own,
        // which a plain void pointer to this object would miss.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override
    {
        return action->isEnabled() ? QStringList{pressAction()} : QStringList{};
    }
    // As a click on the entry: its command, and the menus closed.
    void doAction(const QString& name) override
    {
        // Checked again here, since the entry may have been disabled after its action names were
        // read.
        if (name != pressAction() || !action->isEnabled()) {
            return;
        }
        // An entry with a submenu is made the active one in its menu instead of being triggered,
        // and the open menus stay open.
        if (action->menu() != nullptr) {
            menu->setActiveAction(action);
            return;
        }
        // Closes the open popups one by one, from the topmost down, before the command runs;
        // otherwise a window that the command opens would have to compete with a menu that still
        // holds the input.
        while (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
        action->trigger();
    }
    // In the form Orca reads an accelerator from: mnemonic, path, accelerator.
    QStringList keyBindingsForAction(const QString& name) const override
    {
        // Ctrl+O gives ";;Ctrl+O", with mnemonic and path left empty; an entry without a shortcut
        // gives an empty list.
        const QString key = action->shortcut().toString(QKeySequence::NativeText);
        return name == pressAction() && !key.isEmpty() ? QStringList{QStringLiteral(";;") + key}
                                                       : QStringList{};
    }

private:
    // Both pointers turn null when their object is destroyed, which is how isValid() notices it.
    QPointer<QMenu> menu;
    QPointer<QAction> action;
};

// A menu whose children are its actions, in the menu's order. Separators and hidden actions count
// too, so an index here is an index into actions().
class AccessibleMenu : public QAccessibleWidget
{
public:
    explicit AccessibleMenu(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

    ~AccessibleMenu() override
    {
        // The entries were registered by this menu and point back to it as their parent, so they
        // must not outlast it in Qt's cache.
        for (const QAccessible::Id id : entryIds) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    int childCount() const override { return static_cast<int>(menu()->actions().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QAction*> actions = menu()->actions();
        if (index < 0 || index >= actions.size()) {
            return nullptr;
        }
        // Reuses an entry made earlier, so that a reader meets the same object each time. One
        // action can sit in several menus, and an entry made for another menu is passed over,
        // because its position and focus would be that menu's.
        if (QAccessibleInterface* known = QAccessible::queryAccessibleInterface(actions[index]);
            known != nullptr && known->parent() == this) {
            return known;
        }
        auto* entry = new AccessibleMenuEntry(menu(), actions[index]);
        // Registering puts the entry in Qt's cache, where the query above finds it next time; the
        // id is kept for the destructor.
        entryIds.push_back(QAccessible::registerAccessibleInterface(entry));
        return entry;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // A child whose object is not an action casts to null, which is not in the list and gives
        // -1.
        return child != nullptr ? static_cast<int>(menu()->actions().indexOf(
                                      qobject_cast<QAction*>(child->object())))
                                : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The point comes in screen coordinates. Where no action lies under it, there is no child.
        QAction* at = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
        return at != nullptr ? child(static_cast<int>(menu()->actions().indexOf(at))) : nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        QAction* active = menu()->activeAction();
        return active != nullptr ? child(static_cast<int>(menu()->actions().indexOf(active)))
                                 : nullptr;
    }

private:
    QMenu* menu() const { return static_cast<QMenu*>(widget()); }

    // Mutable because child() is const and still has to record the entries that it makes.
    mutable std::vector<QAccessible::Id> entryIds;
};

// The application with its windows, open menus among them, which Qt leaves out.
class AccessibleApplication : public QAccessibleObject
{
public:
    AccessibleApplication() : QAccessibleObject(qApp) {}

    QWindow* window() const override { return nullptr; }
    QAccessibleInterface* parent() const override { return nullptr; }
    int childCount() const override { return static_cast<int>(windows().size()); }
    QAccessibleInterface* child(int index) const override
    {
        // The list is built afresh at each call, so an index holds only until a window opens or
        // closes; the range check covers an index that has become too large.
        const std::vector<QAccessibleInterface*> shown = windows();
        return index >= 0 && index < static_cast<int>(shown.size()) ? shown[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const std::vector<QAccessibleInterface*> shown = windows();
        for (std::size_t index = 0; index < shown.size(); ++index) {
            if (shown[index] == child) {
                return static_cast<int>(index);
            }
        }
        return -1;
    }
    QAccessibleInterface* focusChild() const override
    {
        if (QWindow* focused = QGuiApplication::focusWindow()) {
            if (QAccessibleInterface* root = focused->accessibleRoot()) {
                // The focused element inside the window, or the window itself if it names none.
                QAccessibleInterface* inside = root->focusChild();
                return inside != nullptr ? inside : root;
            }
        }
        return nullptr;
    }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? QGuiApplication::applicationDisplayName() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Application; }
    QAccessible::State state() const override { return {}; }

private:
    // The top-level windows, and the popups among them while they are shown.
    static std::vector<QAccessibleInterface*> windows()
    {
        std::vector<QAccessibleInterface*> shown;
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            // A closed menu can keep its window, so popups count only while visible. Other windows
            // stay listed even when hidden.
            if (window->type() == Qt::Desktop ||
                (window->type() == Qt::Popup && !window->isVisible())) {
                continue;
            }
            // A root whose object is already gone has nothing left to describe.
            if (QAccessibleInterface* root = window->accessibleRoot();
                root != nullptr && root->object() != nullptr) {
                shown.push_back(root);
            }
        }
        return shown;
    }
};

QAccessibleInterface* interfaceFor(const QString&, QObject* object)
{
    if (object == qApp) {
        return new AccessibleApplication;
    }
    // The cast accepts classes derived from QMenu as well.
    if (auto* menu = qobject_cast<QMenu*>(object)) {
        return new AccessibleMenu(menu);
    }
    // Null declines the object, leaving it to Qt's other factories.
    return nullptr;
}

} // namespace

void installMenuAccessibility()
{
    // Qt keeps an interface once it is made for an object, so this belongs before the first query
    // for the application or a menu.
    installAccessibleFactory<interfaceFor>();
}
