// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "even_scaling.h"

#include "board_colours.h"

#include <QPainter>
#include <cmath>

// Repaints a picture pixel by pixel as equal squares on a larger image, whose device pixel ratio
// then makes it show at the picture's own size.
QImage evenlyScaled(const QImage& picture, qreal scale)
{
    const int block = static_cast<int>(std::ceil(scale));
    QImage scaled(static_cast<int>(std::ceil(picture.width() * scale)),
                  static_cast<int>(std::ceil(picture.height() * scale)), QImage::Format_RGB32);
    const QColor background = QColor::fromRgb(boardBackgroundColour);
    scaled.fill(background);
    QPainter painter(&scaled);
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (line[x] != background.rgb()) {
                // At scale 1.5 the block is 2, so columns 0, 1 and 2 start at 0, 1 and 3, and the
                // first two squares overlap. Background pixels are skipped because their squares
                // would cut into coloured neighbours.
                painter.fillRect(static_cast<int>(x * scale), static_cast<int>(y * scale), block,
                                 block, QColor(line[x]));
            }
        }
    }
    painter.end();
    // Set only after painting, since a painter on an image with a ratio would scale the
    // coordinates again.
    scaled.setDevicePixelRatio(scale);
    return scaled;
}
