// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "note_pictures.h"

#include <QPainter>

namespace {

// Board pixels round a label's box that its letters may reach.
constexpr int letterReach = 2;
// Names and signs of a few pairs' stages; more than this many, and the pictures start afresh.
constexpr std::size_t keptPictures = 256;

} // namespace

// The pictures hold letters already drawn in one font at one factor, so both are compared before
// the whole store is dropped. Setting the same lettering again keeps it, which makes this cheap to
// call before each redraw.
void NotePictures::setLettering(const QFont& lettering, int factor)
{
    if (lettering != font || factor != scale) {
        pictures.clear();
        font = lettering;
        scale = factor;
    }
}

PixelBox NotePictures::reach(const NoteLabel& label)
{
    return {label.box.left - letterReach, label.box.top - letterReach,
            label.box.width + 2 * letterReach, label.box.height + 2 * letterReach};
}

const QImage& NotePictures::pictureOf(const NoteLabel& label)
{
    // Position is left out of the key, so a label that moves reuses its picture. The baseline
    // counts only as its distance from the box's top.
    const auto key =
        std::make_pair(label.text, std::make_pair(label.colour, label.baseline - label.box.top));
    const auto found = pictures.find(key);
    if (found != pictures.end()) {
        return found->second;
    }
    // Emptied before the new picture goes in, so the reference returned below stays good until a
    // later call clears the store.
    if (pictures.size() >= keptPictures) {
        pictures.clear();
    }
    const QString text = QString::fromStdString(label.text);
    const PixelBox within = reach(label);
    QImage picture(within.width * scale, within.height * scale,
                   QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(label.colour));
    // For a box at left 10, top 20 with baseline 29, the reach starts at 8, 18 and the text at 2,
    // 11; at scale 3 that is pixel 6, 33.
    painter.drawText(QPointF(label.box.left - within.left, label.baseline - within.top), text);
    return pictures.emplace(key, std::move(picture)).first->second;
}

void NotePictures::paint(QPainter& painter, const NoteLabel& label)
{
    const PixelBox within = reach(label);
    painter.drawImage(QPoint(within.left * scale, within.top * scale), pictureOf(label));
}
