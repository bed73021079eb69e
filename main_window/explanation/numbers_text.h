// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTextEdit>

// The numbers window's text: shown as written, with its formulas' symbols, to be walked, selected
// and copied; read by a screen reader line by line in words ("d1 equals the cross product of p3
// minus p1 and p2 minus p1 ..."), as the status line's numbers are, since a speech synthesizer
// reads "(p3-p1)x(p2-p1)" as letters and drops "*" and "<=". The reader's caret is at the start
// of the line that the text's cursor is on.
class NumbersText : public QTextEdit
{
    Q_OBJECT

public:
    explicit NumbersText(QWidget* parent = nullptr);
};
