// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "segment_pair.h"

#include <cstdint>
#include <functional>

// A uniform integer from low to high, both included.
using UniformDraw = std::function<std::int32_t(std::int32_t low, std::int32_t high)>;

// Range of random points: far enough inside the board that the end dots stay clear of its frame.
constexpr std::int32_t randomXMin = 15;
constexpr std::int32_t randomXMax = 334;
constexpr std::int32_t randomYMin = 15;
constexpr std::int32_t randomYMax = 264;

// Draws x1, y1, x2, y2, x3, y3, x4, y4 in this order.
SegmentPair randomPair(const UniformDraw& draw);

// A random pair from a generator seeded afresh from a high-resolution clock.
SegmentPair clockSeededRandomPair();
