// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program_icon_engine.h"

#include <QImage>
#include <QPainter>
#include <QResource>
#include <algorithm>
#include <array>
#include <utility>

namespace {

// The sizes of the pictures the build puts in the resources, smallest first.
constexpr std::array sides{VANTREL_ICON_SIZES};

} // namespace

IconPictures storedIconPictures()
{
    IconPictures pictures;
    for (const int side : sides) {
        const QResource pixels(QStringLiteral(":/icons/vantrel-%1.argb").arg(side));
        // The image made below reads these bytes in place, so they must be uncompressed and
        // exactly four per pixel: 4096 for a side of 32. A missing resource has size 0 and stops
        // the program here too.
        if (pixels.compressionAlgorithm() != QResource::NoCompression ||
            pixels.size() != qint64(side) * side * 4) {
            qFatal("the icon's %d-pixel picture is not stored as its pixels", side);
        }
        // The image doesn't own the bytes; they belong to the registered resource, so they outlast
        // `pixels`.
        pictures.emplace(side, QImage(pixels.data(), side, side, qsizetype{side} * 4,
                                      QImage::Format_ARGB32_Premultiplied));
    }
    return pictures;
}

ProgramIconEngine::ProgramIconEngine(IconPictures pictures) : pictures(std::move(pictures)) {}

void ProgramIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                              QIcon::State state)
{
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
}

QPixmap ProgramIconEngine::pixmap(const QSize& size, QIcon::Mode, QIcon::State)
{
    const QPixmap& best = picture(bestSide(size));
    // Never enlarged here: with pictures of 16 and 32, a 24 by 24 request scales the 32 down,
    // while 64 by 64 gets the 32 as it is.
    if (best.width() <= size.width() && best.height() <= size.height()) {
        return best;
    }
    return best.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QSize ProgramIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State)
{
    // The side `pixmap` would return: a 24 by 20 request gives 20.
    const int side = std::min({bestSide(size), size.width(), size.height()});
    return {side, side};
}

QList<QSize> ProgramIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    QList<QSize> sizes;
    for (const auto& [side, picture] : pictures) {
        sizes << QSize(side, side);
    }
    return sizes;
}

QIconEngine* ProgramIconEngine::clone() const
{
    // Images and pixmaps are implicitly shared, so the copy duplicates no pixels.
    return new ProgramIconEngine(*this);
}

// The smallest picture that fills the size, or the largest there is.
int ProgramIconEngine::bestSide(QSize size) const
{
    // The longer side decides; `rbegin` relies on there being at least one picture.
    const auto fits = pictures.lower_bound(std::max(size.width(), size.height()));
    return fits != pictures.end() ? fits->first : pictures.rbegin()->first;
}

const QPixmap& ProgramIconEngine::picture(int side)
{
    auto found = pixmaps.find(side);
    if (found == pixmaps.end()) {
        found = pixmaps.emplace(side, QPixmap::fromImage(pictures.at(side))).first;
    }
    // Later insertions into a `std::map` leave this reference valid.
    return found->second;
}
