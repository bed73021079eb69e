// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spin_edit.h"

#include "integer_text.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleFactory>
#include <algorithm>

namespace {

// The fields are 49 pixels wide. Fusion leaves room there for three digits beside the arrows;
// styles with wider padding, such as Adwaita, would cut the first digit off. So the fields keep
// Fusion whatever the desktop's style, and take its colours from the palette as usual.
QStyle* fieldStyle()
{
    static QStyle* const style = [] {
        QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
        fusion->setParent(qApp);
        return fusion;
    }();
    return style;
}

} // namespace

SpinEdit::SpinEdit(QWidget* parent) : QAbstractSpinBox(parent)
{
    setStyle(fieldStyle());
    lineEdit()->setStyle(fieldStyle()); // a style reaches no child of its own accord
}

void SpinEdit::setMinimum(int minimum)
{
    minimumValue = minimum;
}

void SpinEdit::setMaximum(int maximum)
{
    maximumValue = maximum;
}

int SpinEdit::value() const
{
    return integerFromText(text().toStdString()).value_or(minimumValue);
}

void SpinEdit::setValue(int value)
{
    lineEdit()->setText(QString::number(value));
}

void SpinEdit::stepBy(int steps)
{
    setValue(clamped(qint64{value()} + steps));
    selectAll();
}

QValidator::State SpinEdit::validate(QString& input, int&) const
{
    // Only what can become a number may be typed.
    return isSignAndDigits(input.toStdString()) ? QValidator::Acceptable : QValidator::Invalid;
}

// Either arrow brings a number outside the bounds to the nearer bound.
QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const
{
    const int current = value();
    StepEnabled enabled = StepNone;
    if (current != maximumValue) {
        enabled |= StepUpEnabled;
    }
    if (current != minimumValue) {
        enabled |= StepDownEnabled;
    }
    return enabled;
}

// Page Up and Page Down step the number by ten, before the window's commands that a clicker gives
// with them.
bool SpinEdit::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown) &&
            key->modifiers() == Qt::NoModifier) {
            event->accept();
            return true;
        }
    }
    return QAbstractSpinBox::event(event);
}

void SpinEdit::focusOutEvent(QFocusEvent* event)
{
    if (const auto typed = integerFromText(text().toStdString())) {
        if (*typed != clamped(*typed)) {
            setValue(clamped(*typed));
        }
    }
    QAbstractSpinBox::focusOutEvent(event);
}

int SpinEdit::clamped(qint64 value) const
{
    return static_cast<int>(std::clamp<qint64>(value, minimumValue, maximumValue));
}
