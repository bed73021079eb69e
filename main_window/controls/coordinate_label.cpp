// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "coordinate_label.h"

#include "accessible_text.h"

#include <QGlyphRun>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <cmath>

CoordinateLabel::CoordinateLabel(QWidget* parent) : QWidget(parent)
{
    // Screen readers meet the label as the static text it shows, as they would a QLabel.
    AccessibleText<CoordinateLabel, QAccessible::StaticText>::install();
}

void CoordinateLabel::setText(const QString& text)
{
    if (text == shownText) {
        return;
    }
    int first = 0;
    while (first < text.size() && first < shownText.size() && text[first] == shownText[first]) {
        ++first;
    }
    const bool wasInOwnFont = shownInOwnFont;
    shownInOwnFont = lookUpGlyphsOf(text);
    if (shownInOwnFont && wasInOwnFont) {
        // The old glyphs from there on go and the new ones come; either may reach a little left
        // of its origin, and its antialiased edge one pixel further.
        const int from = static_cast<int>(std::floor(originOf(first) - widestLeftOverhang)) - 1;
        shownText = text;
        update(QRect(from, 0, width() - from, height()));
    } else {
        shownText = text;
        update();
    }

    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void CoordinateLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        glyphFont = QRawFont();
        glyphs.clear();
        widestLeftOverhang = 0;
        shownInOwnFont = lookUpGlyphsOf(shownText);
    }
    QWidget::changeEvent(event);
}

void CoordinateLabel::paintEvent(QPaintEvent* event)
{
    if (shownText.isEmpty()) {
        return;
    }
    if (!shownInOwnFont) {
        QPainter painter(this);
        style()->drawItemText(&painter, contentsRect(), Qt::AlignLeft | Qt::AlignVCenter, palette(),
                              isEnabled(), shownText, foregroundRole());
        return;
    }
    const QRect dirty = event->rect();
    QList<quint32> indexes;
    QList<QPointF> positions;
    const qreal y = baseline();
    qreal x = 0;
    for (const QChar c : std::as_const(shownText)) {
        const Glyph glyph = glyphs.value(c.unicode());
        if (x + glyph.inkRight + 1 >= dirty.left() && x + glyph.inkLeft - 1 <= dirty.right() + 1) {
            indexes.append(glyph.index);
            positions.append(QPointF(x, y));
        }
        x += glyph.advance;
    }
    QGlyphRun run;
    run.setRawFont(glyphFont);
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    QPainter painter(this);
    // The colour QLabel gives its text in the widget's present state.
    painter.setPen(palette().color(foregroundRole()));
    painter.drawGlyphRun(QPointF(), run);
}

bool CoordinateLabel::lookUpGlyphsOf(const QString& text)
{
    if (!glyphFont.isValid()) {
        glyphFont = QRawFont::fromFont(font());
    }
    bool everyGlyph = true;
    for (const QChar c : text) {
        if (const auto found = glyphs.constFind(c.unicode()); found != glyphs.cend()) {
            everyGlyph = everyGlyph && found->index != 0;
            continue;
        }
        Glyph glyph;
        glyph.index = glyphFont.glyphIndexesForString(QString(c)).value(0);
        everyGlyph = everyGlyph && glyph.index != 0; // glyph 0 stands for a missing one
        glyph.advance = glyphFont.advancesForGlyphIndexes({glyph.index}).value(0).x();
        const QRectF ink = glyphFont.boundingRect(glyph.index);
        glyph.inkLeft = ink.left();
        glyph.inkRight = ink.right();
        widestLeftOverhang = std::max(widestLeftOverhang, -ink.left());
        glyphs.insert(c.unicode(), glyph);
    }
    return everyGlyph;
}

qreal CoordinateLabel::originOf(int position) const
{
    qreal x = 0;
    for (int i = 0; i < position; ++i) {
        x += glyphs.value(shownText[i].unicode()).advance;
    }
    return x;
}

// Where QLabel puts the baseline of one centred line: the line's ascent below the top of the
// line, which is centred in the label's height.
qreal CoordinateLabel::baseline() const
{
    const qreal ascent = glyphFont.ascent();
    const qreal lineHeight = ascent + glyphFont.descent();
    return (height() - lineHeight) / 2 + ascent;
}
