// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "caption_label.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyleOption>
#include <QTextLine>
#include <QtMath>

namespace {

// A label that a QLabel draws as one line of plain text from its left, with nothing it would
// underline, select, indent or frame.
bool isOneLineOfPlainText(const QLabel& label)
{
    const QString& text = label.text();
    const bool plain = label.textFormat() == Qt::PlainText ||
                       (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(text));
    const Qt::TextInteractionFlags selecting =
        Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;
    return plain && !text.contains(u'\n') && !text.contains(u'\t') && !text.contains(u'&') &&
           !label.wordWrap() && label.margin() == 0 && label.indent() <= 0 &&
           label.frameWidth() == 0 && (label.textInteractionFlags() & selecting) == 0 &&
           label.layoutDirection() == Qt::LeftToRight &&
           (label.alignment() & (Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify)) == 0;
}

} // namespace

// As Qt lays a label's text out to measure and to draw it: its one line at the top, as wide and
// as high as its text.
void CaptionLabel::fitToText(const CaptionLabel* sameText)
{
    if (!isOneLineOfPlainText(*this)) {
        adjustSize();
        return;
    }
    if (sameText != nullptr && sameText->laidOut() && sameText->text() == text() &&
        sameText->font() == font()) {
        layout = sameText->layout;
    } else {
        auto laying = std::make_shared<QTextLayout>(text(), font());
        laying->setCacheEnabled(true);
        laying->beginLayout();
        QTextLine line = laying->createLine();
        line.setLineWidth(2000);
        line.setPosition(QPointF(0, 0));
        laying->endLayout();
        layout = std::move(laying);
    }
    laidOutText = text();
    laidOutFont = font();
    const QTextLine line = layout->lineAt(0);
    resize(QRectF(0, 0, line.naturalTextWidth(), textHeight()).toAlignedRect().size());
}

qreal CaptionLabel::textHeight() const
{
    const QTextLine line = layout->lineAt(0);
    return line.ascent() + line.descent();
}

// A line's height is its font's ascent and descent, whatever its text.
int CaptionLabel::lineHeight(const QFont& font)
{
    const QFontMetricsF metrics(font);
    return qCeil(metrics.ascent() + metrics.descent());
}

bool CaptionLabel::laidOut() const
{
    return layout != nullptr && text() == laidOutText && font() == laidOutFont && isEnabled() &&
           isOneLineOfPlainText(*this);
}

void CaptionLabel::paintEvent(QPaintEvent* event)
{
    if (!laidOut()) {
        QLabel::paintEvent(event);
        return;
    }
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
    qreal top = 0;
    if (alignment() & Qt::AlignBottom) {
        top = height() - textHeight();
    } else if (alignment() & Qt::AlignVCenter) {
        top = (height() - textHeight()) / 2;
    }
    const bool outgrows = width() < layout->lineAt(0).naturalTextWidth() || height() < textHeight();
    if (outgrows) {
        painter.setClipRect(rect(), Qt::IntersectClip);
    }
    layout->draw(&painter, QPointF(0, top));
}
