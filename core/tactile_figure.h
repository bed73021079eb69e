// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "figure_in_words.h"

#include <string>

// The figure as an SVG picture for swell paper or an embosser, 19 cm wide: black only, with thick
// lines, the first segment solid and the second dashed, so that a finger tells them apart, large
// dots at the ends, the ends' names in large print beside them, and the bounding rectangles, once
// Step 4 has drawn them, dotted. Each thing has the title and description that a talking tactile
// tablet speaks, and the whole the figure's description. A figure with no parts: the empty board.
std::string tactileFigureSvg(const FigureInWords& figure);
