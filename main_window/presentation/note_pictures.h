// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board_notes.h"

#include <QFont>
#include <QImage>
#include <map>
#include <string>
#include <utility>

class QPainter;

// The notes' names and signs at the enlarged size, each drawn once into a picture of its own and
// laid onto the enlarged board at each redraw after: at a 4K projector's factor the letters are
// 66 pixels high, which Qt fills as paths glyph by glyph. A picture gives the same pixels as the
// letters drawn in place, since it is laid at a whole pixel of the enlarged board.
class NotePictures
{
public:
    // Letters in the font, enlarged by the factor; the pictures of another font or factor go.
    void setLettering(const QFont& font, int scale);
    // The label laid onto the painter's device, in its pixels.
    void paint(QPainter& painter, const NoteLabel& label);
    // The label's pixels, board pixels round its box included for letters that reach past it.
    static PixelBox reach(const NoteLabel& label);

private:
    const QImage& pictureOf(const NoteLabel& label);

    QFont font;
    int scale = 1;
    // By text, colour and baseline within the box.
    std::map<std::pair<std::string, std::pair<std::uint32_t, int>>, QImage> pictures;
};
