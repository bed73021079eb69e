// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

// A label that reports a left click on it, or a press that a screen reader asks for.
class LinkLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    void press() { emit clicked(); }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
