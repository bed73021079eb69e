// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "segment_pair.h"

#include <optional>

class QKeyEvent;

// Where an arrow key, with Shift or without, moves a point on the board (an end, a corner): a
// pixel, with Shift ten; none for any other key.
std::optional<Point> arrowStep(const QKeyEvent& event);
