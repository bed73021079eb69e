// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

void copyBoardToClipboard(const QImage& picture, const QString& pairText)
{
    // One piece of data with both forms, so that a paste takes whichever its target reads.
    auto* data = new QMimeData;
    data->setImageData(picture);
    data->setText(pairText);
    QGuiApplication::clipboard()->setMimeData(data);
}
