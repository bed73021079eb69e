// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "segment_pair.h"

#include <string>
#include <string_view>

// A pair as a screen reader says it when it is defined: "first segment from 100, 100 to 200, 200;
// second segment from 50, 220 to 150, 80", after the case's name where it has one
// ("Crossing: first segment from ...").
std::string pairInWords(const SegmentPair& pair, std::string_view caseName = {});
