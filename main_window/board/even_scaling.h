// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

// The board's picture for a screen of a fractional scale. There a board pixel would cover one or
// two screen pixels by turns, so one-pixel lines would come out thin or thick by where they lie.
// Here every coloured board pixel covers a whole square of the rounded-up factor, drawn over the
// background: every line and frame side has the same width on the screen.
QImage evenlyScaled(const QImage& picture, qreal scale);
