// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPointer>

// A label that draws its text once into a picture, as its window is about to repaint, and shows
// the picture at each paint after, until what it shows changes: its text, size, font, colours,
// state or selection. Type above Qt's glyph cache's 64 pixels, as on a projector, is filled as
// paths glyph by glyph, which costs a 4K screen's frame when it is done at every paint.
class PictureLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // What the picture was drawn from.
    struct Drawn
    {
        QString text;
        QSize size;
        qreal density = 0;
        QFont font;
        qint64 colours = 0;
        bool enabled = false;
        bool active = false;
        QString selection;
        int selectionStart = -1;

        bool operator==(const Drawn& other) const;
    };
    Drawn now() const;
    void drawPicture();

    QImage picture;
    Drawn drawn;
    bool drawing = false;
    QPointer<QWidget> watchedWindow;
};
