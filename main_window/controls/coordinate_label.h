// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QRawFont>
#include <QWidget>

// A one-line label for the coordinates of a segment, which change with every move of the pointer
// while an end is placed. It draws as a left-aligned, vertically centred QLabel of the same size
// does, pixel for pixel, but looks each character's glyph up only once and, when the text
// changes, repaints only from the first character that changed.
//
// That shortcut holds for texts of one glyph per character, without kerning between them, all
// in the label's own font: the digits, signs and punctuation of coordinates in the program's
// font. A text with a character the font has no glyph for, which would need another font, is
// drawn and repainted whole as a QLabel draws it.
class CoordinateLabel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    explicit CoordinateLabel(QWidget* parent = nullptr);

    QString text() const { return shownText; }
    void setText(const QString& text);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Glyph
    {
        quint32 index = 0;
        qreal advance = 0;
        qreal inkLeft = 0; // from the glyph's origin, in pixels
        qreal inkRight = 0;
    };

    // Whether the font has a glyph for every character of the text.
    bool lookUpGlyphsOf(const QString& text);
    qreal originOf(int position) const;
    qreal baseline() const;

    QString shownText;
    bool shownInOwnFont = true; // every character of the text has its glyph in the font
    QRawFont glyphFont;
    QHash<char16_t, Glyph> glyphs;
    qreal widestLeftOverhang = 0; // how far any looked-up glyph reaches left of its origin
};
