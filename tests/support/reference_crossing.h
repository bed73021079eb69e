// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "segment_pair.h"

// Whether two segments share a point, decided the textbook way, apart from the program's own
// test: orientation signs of each end against the other segment, and for collinear ends
// whether the end lies within the other segment's extent.
bool referenceSegmentsShareAPoint(const SegmentPair& pair);

// Whether c and d lie strictly on one side of the line through a and b, from the same
// orientation signs.
bool referenceStrictlyOnOneSide(Point a, Point b, Point c, Point d);
