// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRawFont>
#include <QRect>
#include <QString>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

class QWidget;

// Large type drawn from its glyphs' coverage: each glyph's is filled from its outline once for
// each place within a pixel that it is drawn at, and laid where the glyph goes. Qt fills type
// above 64 pixels from its outlines at every paint, with the same coverage, so the pixels are the
// same: glyphs that share pixels, as a row of underscores or of lines does, are filled together.
class GlyphCoverage
{
public:
    // A piece of text that a widget paints, at its baseline's start in the widget's pixels, and
    // the rectangle it is clipped to.
    struct Piece
    {
        QPointF origin;
        QString text;
        QFont font;
        QColor colour;
        QRect clip;
    };
    // What the widget paints, in order, where that is only large type at the screen's own
    // pixels; none where it paints anything else, type of 64 pixels or less, or anything turned,
    // scaled or clipped to more than a rectangle.
    static std::optional<std::vector<Piece>> textPaintedBy(QWidget& widget);

    // The pieces drawn onto the picture, which holds what lies under them, one pixel each.
    void draw(QImage& picture, const std::vector<Piece>& pieces);

private:
    struct Mask
    {
        QImage coverage; // Alpha8
        QPoint offset;   // of its top left from the glyph's whole pixel
    };
    // A glyph where it goes: its coverage at its whole pixel, and its outline's exact place.
    struct Laid
    {
        const QImage* coverage;
        QRect pixels;
        QRawFont font;
        quint32 glyph;
        QPointF at;
    };
    const Mask& maskOf(const QRawFont& font, const QString& fontKey, quint32 glyph,
                       QPoint fraction);
    std::vector<Laid> glyphsOf(const Piece& piece);
    static bool shareAPixel(const Laid& a, const Laid& b);
    static std::vector<std::size_t> groupsOf(const std::vector<Laid>& laid);
    static void layOver(QImage& picture, const QImage& coverage, QPoint at, const QColor& colour);

    // By font, glyph and place within the pixel, in 64ths.
    std::map<std::tuple<QString, quint32, int, int>, Mask> masks;
};
