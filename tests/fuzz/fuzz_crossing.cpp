// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The crossing test over the whole signed 32-bit range, against the textbook reference.
#include "reference_crossing.h"
#include "segment_pair.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::int32_t coordinates[8] = {};
    std::memcpy(coordinates, data, size < sizeof coordinates ? size : sizeof coordinates);
    const SegmentPair pair{{coordinates[0], coordinates[1]},
                           {coordinates[2], coordinates[3]},
                           {coordinates[4], coordinates[5]},
                           {coordinates[6], coordinates[7]}};
    const bool crossing = CrossingTest(pair);
    if (crossing != referenceSegmentsShareAPoint(pair)) {
        __builtin_trap();
    }
    // Renaming the ends or swapping the segments changes nothing.
    if (crossing != CrossingTest({pair.p2, pair.p1, pair.p4, pair.p3}) ||
        crossing != CrossingTest({pair.p3, pair.p4, pair.p1, pair.p2})) {
        __builtin_trap();
    }
    return 0;
}
