// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_style.h"

#include "program_icon_engine.h"

#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QWidget>

QIcon programIcon()
{
    // One picture at every size a desktop asks for; the 32-pixel one is the windows' own.
    static const QIcon icon(new ProgramIconEngine);
    return icon;
}

QFont programFont()
{
    // Carlito at 11 pixels is narrow enough for every text to fit where the forms put it;
    // wider sans fonts push the longest step messages out of their frame.
    QFont font(QStringLiteral("Carlito"));
    font.setPixelSize(11);
    return font;
}

void styleFixedWindow(QWidget& window, QPoint framePosition)
{
    window.setFont(programFont());
    window.setWindowIcon(programIcon());
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint);
    window.setFixedSize(window.size());
    window.move(framePosition);
}

void fitCaptionsToText(QWidget& window, std::initializer_list<QWidget*> otherTextLines)
{
    // The height of one line of text in the window's font, as a caption sized to it has.
    QLabel probe(QStringLiteral("X"));
    probe.setFont(window.font());
    const int lineHeight = probe.sizeHint().height();

    const auto fitToOneLine = [lineHeight](QWidget* line) {
        line->resize(line->width(), lineHeight);
    };
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) {
            label->adjustSize();
        } else {
            fitToOneLine(label);
        }
    }
    for (QWidget* line : otherTextLines) {
        fitToOneLine(line);
    }
}
