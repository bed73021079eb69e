// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board_notes.h"
#include "crowded_pairs.h"
#include "time_distribution.h"

#include <benchmark/benchmark.h>

// The names and vectors placed for a pair, after each of Steps 1 to 4 in turn, each placement
// timed alone, so that the counters give the distribution and its worst case. The letters are
// measured as Carlito's at 11 pixels, about 7 pixels to a character.
namespace {

const Lettering lettering{"Carlito", 11, 10, 3,
                          [](const std::string& text) { return int(text.size()) * 7; }};

void PlaceTheNames(benchmark::State& state, const std::vector<SegmentPair>& pairs)
{
    TimeDistribution times(state);
    std::size_t next = 0;
    for (auto _ : state) {
        const SegmentPair& pair = pairs[(next / 4) % pairs.size()];
        const int stagesDone = int(next++ % 4);
        times.start();
        benchmark::DoNotOptimize(boardNotes(pair, {stagesDone, std::nullopt}, lettering));
        times.stop();
    }
}

} // namespace

BENCHMARK_CAPTURE(PlaceTheNames, whole_board, pairsWithin(0, 0, 296, 1000))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlaceTheNames, top_left_corner, pairsWithin(3, 3, 27, 1000))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlaceTheNames, bottom_right_corner, pairsWithin(330, 266, 27, 1000))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
