// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIconEngine>
#include <QImage>
#include <QPixmap>
#include <map>

// The program's pictures by their side in pixels, one for each of its PNGs.
using IconPictures = std::map<int, QImage>;

// Every picture of the program's icon, read where the program's file holds its pixels, as they
// are shown: nothing is decoded or copied.
IconPictures storedIconPictures();

// The program's icon drawn from its pictures, all of them or some, each made a pixmap the first
// time its size is asked for.
class ProgramIconEngine : public QIconEngine
{
public:
    // At least one picture.
    explicit ProgramIconEngine(IconPictures pictures);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;

private:
    int bestSide(QSize size) const;
    const QPixmap& picture(int side);

    IconPictures pictures;
    std::map<int, QPixmap> pixmaps;
};
