// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers_text.h"

#include "accessible_factory.h"
#include "spoken_question.h"

#include <QAccessibleWidget>
#include <QTextBlock>

namespace {

// Gives assistive technology the numbers as read-only text in spoken words, while the widget goes
// on showing them as written. Offsets count characters of the spoken text, which differ from those
// of the document, so positions are translated by way of the line number, the one thing both have
// in common. The factory below creates this interface for a NumbersText, whose constructor
// installs that factory.
class AccessibleNumbersText : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit AccessibleNumbersText(NumbersText* text)
        : QAccessibleWidget(text, QAccessible::EditableText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: with two base classes the text interface lies at another address than
        // the object's first base, and the caller gets only a void pointer.
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State shown = QAccessibleWidget::state();
        shown.readOnly = true;
        shown.multiLine = true;
        shown.selectableText = true;
        return shown;
    }

    // Nothing is selected for the reader: a selection of the written text has no place in the
    // words.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}

    // A column in the written line has no counterpart in the words, so the cursor is reported at
    // the start of its line.
    int cursorPosition() const override { return lineStart(edit().textCursor().blockNumber()); }
    void setCursorPosition(int position) override { putCursorOn(lineAt(position)); }
    QString text(int start, int end) const override { return spoken().mid(start, end - start); }
    int characterCount() const override { return int(spoken().size()); }
    // Where the line is on the screen, for a magnifier to follow.
    QRect characterRect(int offset) const override
    {
        // The cursor's rectangle at the start of the line, hence the same for each offset within
        // that line.
        const QRect line = edit().cursorRect(cursorOn(lineAt(offset)));
        return QRect(edit().viewport()->mapToGlobal(line.topLeft()), line.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint inside = edit().viewport()->mapFromGlobal(point);
        return lineStart(edit().cursorForPosition(inside).blockNumber());
    }
    void scrollToSubstring(int start, int) override
    {
        // Scrolling moves the widget's own text cursor, and cursorPosition() then reports this
        // line.
        edit().setTextCursor(cursorOn(lineAt(start)));
        edit().ensureCursorVisible();
    }
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    QTextEdit& edit() const { return *static_cast<QTextEdit*>(widget()); }

    // The lines in words, worked out once for each text shown, since a screen reader asks for
    // them many times over as it reads.
    const QStringList& spokenLines() const
    {
        const QString written = edit().toPlainText();
        // An empty text equals the initial spokenFrom, so the list stays empty and the whole text
        // with it.
        if (written != spokenFrom) {
            spokenFrom = written;
            spokenInLines.clear();
            for (QTextBlock block = edit().document()->begin(); block.isValid();
                 block = block.next()) {
                spokenInLines << inSpokenWords(block.text());
            }
            // One line for each block keeps line numbers equal to block numbers, as long as the
            // words of a block contain no line break.
            spokenWhole = spokenInLines.join('\n');
        }
        return spokenInLines;
    }
    const QString& spoken() const
    {
        spokenLines();
        return spokenWhole;
    }
    int lineStart(int line) const
    {
        int start = 0;
        const QStringList& lines = spokenLines();
        for (int index = 0; index < line && index < lines.size(); ++index) {
            start += int(lines[index].size()) + 1;
        }
        return start;
    }
    int lineAt(int offset) const { return int(spoken().left(offset).count('\n')); }
    QTextCursor cursorOn(int line) const
    {
        return QTextCursor(edit().document()->findBlockByNumber(line));
    }
    void putCursorOn(int line) { edit().setTextCursor(cursorOn(line)); }

    // Mutable because the const queries fill these on demand; the three are only valid together.
    mutable QString spokenFrom; // the text whose lines these are
    mutable QStringList spokenInLines;
    mutable QString spokenWhole;
};

QAccessibleInterface* interfaceFor(const QString&, QObject* object)
{
    if (auto* text = qobject_cast<NumbersText*>(object)) {
        return new AccessibleNumbersText(text);
    }
    // Null leaves other objects to the other factories.
    return nullptr;
}

} // namespace

NumbersText::NumbersText(QWidget* parent) : QTextEdit(parent)
{
    installAccessibleFactory<interfaceFor>();
}
