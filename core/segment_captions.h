// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>

// The caption before each segment's coordinates: on the form, beside the segment's fields and its
// coordinate label, and before its line in the text that Ctrl+C copies, which a paste reads again.
inline constexpr std::array<const char*, 2> englishSegmentCaptions{
    "Coordinates of the first segment:", "Coordinates of the second segment:"};

// Segment 1 or 2's caption in the reader's language.
std::string segmentCaption(int segment);
