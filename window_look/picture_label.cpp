// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_label.h"

#include "glyph_coverage.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

bool PictureLabel::Drawn::operator==(const Drawn& other) const
{
    return text == other.text && size == other.size && density == other.density &&
           font == other.font && colours == other.colours && enabled == other.enabled &&
           active == other.active && selection == other.selection &&
           selectionStart == other.selectionStart;
}

PictureLabel::Drawn PictureLabel::now() const
{
    return {
        text(),      size(),           devicePixelRatioF(), font(),          palette().cacheKey(),
        isEnabled(), isActiveWindow(), selectedText(),      selectionStart()};
}

// Its window's repaint is what needs the picture; the label's size is settled by then. A window
// shown paints before it asks for a repaint: the picture is drawn as it is shown.
void PictureLabel::showEvent(QShowEvent* event)
{
    QLabel::showEvent(event);
    if (watchedWindow != window()) {
        if (watchedWindow) {
            watchedWindow->removeEventFilter(this);
        }
        watchedWindow = window();
        watchedWindow->installEventFilter(this);
    }
    if (!(now() == drawn)) {
        drawPicture();
    }
}

bool PictureLabel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::UpdateRequest && isVisible() && !(now() == drawn)) {
        drawPicture();
    }
    return QLabel::eventFilter(watched, event);
}

// On the background that the window paints under the label, as the text would be drawn there:
// the same pixels. The text is laid from the coverage of its glyphs, which all the labels share,
// where it is only text at one pixel per pixel on a plain background; else Qt draws the label.
void PictureLabel::drawPicture()
{
    static GlyphCoverage glyphs;
    const Drawn shown = now();
    picture = QImage(size() * shown.density, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(shown.density);
    drawing = true;
    const QBrush background = palette().brush(backgroundRole());
    const std::optional<std::vector<GlyphCoverage::Piece>> text =
        shown.density == 1 && background.style() == Qt::SolidPattern
            ? GlyphCoverage::textPaintedBy(*this)
            : std::nullopt;
    if (text) {
        picture.fill(background.color());
        glyphs.draw(picture, *text);
    } else {
        render(&picture, {}, {}, DrawWindowBackground);
    }
    drawing = false;
    drawn = shown;
}

void PictureLabel::paintEvent(QPaintEvent* event)
{
    // Into the picture; or a paint that came before the window's repaint, such as the first.
    if (drawing || !(now() == drawn)) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture);
}
