// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The paste reader takes text from any program: whatever it is given, it gives either a pair that
// the coordinate fields could hold, or a reason for the user, and a pair it gives it gives again
// from the text that Copy writes of it.
#include "field_bounds.h"
#include "pair_text.h"
#include "segment_pair.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

bool inFieldRange(Point p)
{
    return p.x >= typedMinimum && p.x <= typedXMaximum && p.y >= typedMinimum &&
           p.y <= typedYMaximum;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const PairReading reading = pairFromText(text);
    if (!reading.pair) {
        if (reading.problem.empty()) {
            __builtin_trap();
        }
        return 0;
    }
    const SegmentPair& pair = *reading.pair;
    for (const Point p : {pair.p1, pair.p2, pair.p3, pair.p4}) {
        if (!inFieldRange(p)) {
            __builtin_trap();
        }
    }
    const PairReading again = pairFromText(
        copiedPairText(formatPairText(pair.p1, pair.p2), formatPairText(pair.p3, pair.p4)));
    if (!again.pair || *again.pair != pair) {
        __builtin_trap();
    }
    return 0;
}
