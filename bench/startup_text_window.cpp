// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quit_on_first_paint.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

// The fairest peer for Vantrel's start-up: a window of the same size that shows text in the same
// font, so that it pays what any text costs (fontconfig, the font, shaping).
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QFont font(QStringLiteral("Carlito"));
    font.setPixelSize(11);
    QApplication::setFont(font);
    QWidget window;
    window.setFixedSize(672, 416);
    QLabel label(QStringLiteral("Coordinates of the first segment:"), &window);
    label.move(16, 312);
    QPushButton button(QStringLiteral("Construct"), &window);
    button.setGeometry(520, 56, 105, 25);
    quitOnFirstPaint(window);
    window.show();
    return QApplication::exec();
}
