// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractSpinBox>

// An integer field with arrows. Unlike QSpinBox it lets any signed number be typed, and
// brings a number outside its bounds to the nearer bound only when it loses the focus.
// Text that holds no integer stays as typed and reads as the minimum.
class SpinEdit : public QAbstractSpinBox
{
    Q_OBJECT
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(int value READ value WRITE setValue)

public:
    explicit SpinEdit(QWidget* parent = nullptr);

    int minimum() const { return minimumValue; }
    int maximum() const { return maximumValue; }
    void setMinimum(int minimum);
    void setMaximum(int maximum);

    // The integer the text holds, or the minimum when it holds none.
    int value() const;
    void setValue(int value);

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;

protected:
    bool event(QEvent* event) override;
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int clamped(qint64 value) const;

    int minimumValue = 0;
    int maximumValue = 99;
};
