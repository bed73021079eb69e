// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

// The contrast ratio of two colours as WCAG defines it, from 1 to 21.
double contrastRatio(QColor a, QColor b);

// The help link's colour on a background: pure blue where it reads well, as on the usual light
// window; on a dark background, blue lightened just enough for a contrast of 4.5:1.
QColor linkColourOn(QColor background);
