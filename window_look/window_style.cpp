#include "window_style.h"

#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QWidget>

QIcon programIcon()
{
    return QIcon(QStringLiteral(":/vantrel.png"));
}

void styleFixedWindow(QWidget& window, QPoint framePosition, QSize clientSize)
{
    // Carlito at 11 pixels is narrow enough for every text to fit where the forms put it;
    // wider sans fonts push the longest step messages out of their frame.
    QFont font(QStringLiteral("Carlito"));
    font.setPixelSize(11);
    window.setFont(font);
    window.setWindowIcon(programIcon());
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint);
    window.setFixedSize(clientSize);
    window.move(framePosition);
}

void fitCaptionsToText(QWidget& window)
{
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) {
            label->adjustSize();
        }
    }
}
