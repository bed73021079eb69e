#pragma once

#include "segment_pair.h"

// Whether two segments share a point, decided the textbook way, apart from the program's own
// test: orientation signs of each end against the other segment, and for collinear ends
// whether the end lies within the other segment's extent.
bool referenceSegmentsShareAPoint(const SegmentPair& pair);
