// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFile>
#include <QImage>
#include <cstdio>

// Run by the build: writes the pixels of an icon's PNG as the program shows them, premultiplied
// ARGB32 words row by row, so that the program takes its pictures as they are stored, with no
// decoding and no decompression.
int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: icon_pixels PICTURE.png PIXELS\n");
        return 2;
    }
    const QImage picture = QImage(QString::fromLocal8Bit(argv[1]))
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QFile pixels(QString::fromLocal8Bit(argv[2]));
    if (picture.isNull() || !pixels.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "icon_pixels: cannot turn %s into %s\n", argv[1], argv[2]);
        return 1;
    }
    for (int y = 0; y < picture.height(); ++y) {
        const auto row = reinterpret_cast<const char*>(picture.constScanLine(y));
        const qint64 bytes = qint64{picture.width()} * 4;
        if (pixels.write(row, bytes) != bytes) {
            return 1;
        }
    }
    return 0;
}
