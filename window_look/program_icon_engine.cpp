// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program_icon_engine.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>

namespace {

// The sizes of the pictures the build puts in the resources, smallest first.
constexpr std::array sides{VANTREL_ICON_SIZES};

} // namespace

void ProgramIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                              QIcon::State state)
{
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
}

QPixmap ProgramIconEngine::pixmap(const QSize& size, QIcon::Mode, QIcon::State)
{
    const QPixmap& best = picture(bestSide(size));
    if (best.width() <= size.width() && best.height() <= size.height()) {
        return best;
    }
    return best.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QSize ProgramIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State)
{
    const int side = std::min({bestSide(size), size.width(), size.height()});
    return {side, side};
}

QList<QSize> ProgramIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    QList<QSize> sizes;
    for (const int side : sides) {
        sizes << QSize(side, side);
    }
    return sizes;
}

QIconEngine* ProgramIconEngine::clone() const
{
    return new ProgramIconEngine(*this);
}

// The smallest picture that fills the size, or the largest there is.
int ProgramIconEngine::bestSide(QSize size)
{
    const int wanted = std::max(size.width(), size.height());
    const auto fits =
        std::find_if(sides.begin(), sides.end(), [wanted](int side) { return side >= wanted; });
    return fits != sides.end() ? *fits : sides.back();
}

const QPixmap& ProgramIconEngine::picture(int side)
{
    auto found = decoded.find(side);
    if (found == decoded.end()) {
        const QImage image(QStringLiteral(":/icons/vantrel-%1.png").arg(side), "PNG");
        found = decoded.emplace(side, QPixmap::fromImage(image)).first;
    }
    return found->second;
}
