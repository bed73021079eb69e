// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "link_colour.h"

#include <algorithm>
#include <cmath>

namespace {

// Measures the contrast of two colours from their linearised channels, and lightens blue step by
// step until it stands out enough from a background.
double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(QColor colour)
{
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

} // namespace

double contrastRatio(QColor a, QColor b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor linkColourOn(QColor background)
{
    constexpr double wanted = 4.5;
    constexpr int steps = 64;
    QColor colour(0, 0, 255);
    // On black, pure blue has a ratio of about 2.4, so red and green rise together until 4.5 is
    // reached; step 64 is white, which ends the search regardless.
    for (int step = 1; step <= steps && contrastRatio(colour, background) < wanted; ++step) {
        const int towardsWhite = 255 * step / steps;
        colour = QColor(towardsWhite, towardsWhite, 255);
    }
    return colour;
}
