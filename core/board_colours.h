// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// The board's colours, 0xRRGGBB: what belongs to the first segment is red, to the second blue,
// on white, which the solid brush fills with too.
constexpr std::uint32_t boardBackgroundColour = 0xffffff;
constexpr std::uint32_t segmentColour = 0x000000;
constexpr std::uint32_t firstSegmentColour = 0xff0000;
constexpr std::uint32_t secondSegmentColour = 0x0000ff;
