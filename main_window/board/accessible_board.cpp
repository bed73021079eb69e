// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessible_board.h"

#include "accessible_factory.h"
#include "board.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <algorithm>
#include <vector>

namespace {

// One part of the figure, by its place in the board's figure.
class AccessibleFigurePart : public QAccessibleInterface
{
public:
    // The part keeps only its place in the figure and looks the rest up on each call, so it
    // follows whatever figure the board holds at that moment.
    AccessibleFigurePart(Board* board, int index) : board(board), index(index) {}

    bool isValid() const override
    {
        // Turns false once the board is destroyed, which clears the QPointer, or when a new figure
        // has fewer parts: after a change from five parts to three, the parts at 3 and 4 are
        // invalid until the figure grows again.
        return board != nullptr && index < static_cast<int>(board->figure().parts.size());
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return board ? board->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(board);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name || !isValid()) {
            return {};
        }
        return QString::fromStdString(part().name);
    }
    void setText(QAccessible::Text, const QString&) override {}

    // Around an end's dot, or the box between a segment's ends or a rectangle's corners.
    QRect rect() const override
    {
        if (!isValid()) {
            return {};
        }
        const FigurePart& shown = part();
        // The ends may come in either order, so the corners are sorted first. This QRect
        // constructor counts both corners as inside: from (10, 40) to (30, 20) gives the top left
        // (10, 20) and a size of 21 by 21.
        QRect box(QPoint(std::min(shown.from.x, shown.to.x), std::min(shown.from.y, shown.to.y)),
                  QPoint(std::max(shown.from.x, shown.to.x), std::max(shown.from.y, shown.to.y)));
        if (shown.from == shown.to) {
            // An end has equal points and so a box of one pixel; three more on each side make it 7
            // by 7, so (50, 60) covers 47 to 53 across and 57 to 63 down.
            box.adjust(-3, -3, 3, 3);
        }
        return QRect(board->mapToGlobal(box.topLeft()), box.size());
    }
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QAccessible::State state() const override { return {}; }

private:
    // The index is not checked here, so callers must have passed isValid() first.
    const FigurePart& part() const { return board->figure().parts[index]; }

    QPointer<Board> board;
    int index;
};

// The board's description is also its text, one line over the whole board, so that a screen
// reader's flat review, which sorts what it shows into lines by where it lies, reads it as a line
// of its own rather than among the fields beside the board.
class AccessibleBoard : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit AccessibleBoard(Board* board) : QAccessibleWidget(board, QAccessible::Canvas) {}

    // The text interface is a second base class, so the cast has to yield that base's own address
    // before it becomes a void pointer.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override
    {
        // The end offset is exclusive: text(4, 9) gives the five characters from offset 4.
        return description().mid(start, end - start);
    }
    int characterCount() const override { return int(description().size()); }
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint&) const override { return 0; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        // No attributes, for a single run that spans the whole description.
        return {};
    }

    ~AccessibleBoard() override
    {
        // The parts were registered without a QObject whose destruction would remove them, so
        // their interfaces are deleted here by id.
        for (const QAccessible::Id id : partIds) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Description) {
            return description();
        }
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return static_cast<int>(board()->figure().parts.size()); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        // Fills every place up to the one asked for, so that partIds[i] always stands for part i:
        // asking first for child 2 makes 0, 1 and 2. Entries stay when the figure shrinks and
        // serve again when it grows.
        while (static_cast<int>(partIds.size()) <= index) {
            auto* part = new AccessibleFigurePart(board(), static_cast<int>(partIds.size()));
            partIds.push_back(QAccessible::registerAccessibleInterface(part));
        }
        return QAccessible::accessibleInterface(partIds[index]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (std::size_t index = 0; index < partIds.size(); ++index) {
            if (QAccessible::accessibleInterface(partIds[index]) == child) {
                // A part made for an earlier, larger figure is still in the list but no longer
                // counts as a child.
                return index < static_cast<std::size_t>(childCount()) ? static_cast<int>(index)
                                                                      : -1;
            }
        }
        return -1;
    }

    // The ends first, which lie inside the segments' boxes, as the segments lie in the rectangles.
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int index = 0; index < childCount(); ++index) {
            // The point and the part's rectangle are both in screen coordinates.
            if (QAccessibleInterface* part = child(index); part->rect().contains(x, y)) {
                return part;
            }
        }
        return nullptr;
    }

private:
    // The cast holds because the constructor accepts only a Board.
    Board* board() const { return static_cast<Board*>(widget()); }
    QString description() const { return QString::fromStdString(board()->figure().description); }

    mutable std::vector<QAccessible::Id> partIds; // made as they are first asked for
};

QAccessibleInterface* interfaceFor(const QString&, QObject* object)
{
    // Any other object gets null, which leaves it to Qt's other accessibility factories.
    if (auto* board = qobject_cast<Board*>(object)) {
        return new AccessibleBoard(board);
    }
    return nullptr;
}

} // namespace

// Board's constructor calls this, so it runs again for each further board.
void installBoardAccessibility()
{
    installAccessibleFactory<interfaceFor>();
}
