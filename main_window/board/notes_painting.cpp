// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "notes_painting.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>

// Paints the notes in layers, lines first, then arrows, then labels, so that the text lies on top.
// The lettering made here gives measurements of the same font, so text can be measured without a
// painter.
void paintNote(QPainter& painter, const NoteArrow& arrow)
{
    const QColor colour = QColor::fromRgb(arrow.colour);
    const ArrowHead head = arrowHead(arrow);
    painter.setPen(QPen(colour, noteLineWidth, Qt::SolidLine, Qt::RoundCap));
    // Half a pixel leads to the pixel's centre: pixel 10 spans 10 to 11, so its centre is 10.5.
    // The shaft ends at the head's base, which keeps its round cap from showing beyond the tip.
    painter.drawLine(QPointF(arrow.from.x + 0.5, arrow.from.y + 0.5),
                     QPointF(head.baseX, head.baseY));
    // With a pen, the head would grow by half the line width on every side.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(QPolygonF{QPointF(head.tipX, head.tipY), QPointF(head.leftX, head.leftY),
                                  QPointF(head.rightX, head.rightY)});
}

void paintNote(QPainter& painter, const NoteLine& line)
{
    painter.setPen(QPen(QColor::fromRgb(line.colour), noteLineWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(line.from.x + 0.5, line.from.y + 0.5),
                     QPointF(line.to.x + 0.5, line.to.y + 0.5));
}

Lettering notesLettering(const QFont& font)
{
    const QFontMetrics metrics(font);
    // The font actually matched on this system, which can differ from the one asked for.
    const QFontInfo found(font);
    return {found.family().toStdString(), found.pixelSize(), metrics.ascent(), metrics.descent(),
            [metrics](const std::string& text) {
                return metrics.horizontalAdvance(QString::fromStdString(text));
            }};
}

void paintNotes(QPainter& painter, const BoardNotes& notes, const QFont& font)
{
    // Saved and restored so that the caller's hints, font, pen and brush survive.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const NoteLine& line : notes.flatRectangles) {
        paintNote(painter, line);
    }
    for (const NoteArrow& arrow : notes.arrows) {
        paintNote(painter, arrow);
    }
    painter.setFont(font);
    for (const NoteLabel& label : notes.labels) {
        painter.setPen(QColor::fromRgb(label.colour));
        // Given a point, drawText places the text's baseline there, not its top.
        painter.drawText(QPointF(label.box.left, label.baseline),
                         QString::fromStdString(label.text));
    }
    painter.restore();
}
