// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIconEngine>
#include <QPixmap>
#include <map>

// The program's icon at the sizes of its PNGs, each decoded as PNG the first time a size is
// asked for. Qt's own file icons decode every file when it is added, after probing its format,
// which start-up would pay for although only a window manager ever asks.
class ProgramIconEngine : public QIconEngine
{
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;

private:
    static int bestSide(QSize size);
    const QPixmap& picture(int side);

    std::map<int, QPixmap> decoded;
};
