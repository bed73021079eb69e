// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "segment_pair.h"

#include <string>

// Differences of 32-bit coordinates need 33 bits and their cross products up to 67, so a cross
// product of any pair is exact only in 128 bits. Only the core needs it; the rest of the program
// sees the decisions and texts made from it.
__extension__ typedef __int128 ExactProduct;

// The term's cross product, exact for any 32-bit coordinates.
ExactProduct exactCross(const SegmentPair& pair, CrossTerm term);

// The value in decimal digits, after a minus sign when it is negative.
std::string decimalText(ExactProduct value);
