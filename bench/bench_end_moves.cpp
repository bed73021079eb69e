// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board.h"
#include "crowded_pairs.h"
#include "form_driver.h"
#include "tform1.h"
#include "time_distribution.h"
#include "window_benchmarks.h"

#include <QTest>
#include <benchmark/benchmark.h>

// A move of an end by a key on the board, with the names and vectors shown and the numbers
// window open: the pair defined, the board redrawn, the names placed, the numbers window filled,
// until the event queue is empty, the repaint included. Each move is timed alone, over pairs whose
// ends crowd together, so that the counters give the distribution and its worst case.
namespace {

void MoveAnEnd(benchmark::State& state, const std::vector<SegmentPair>& pairs)
{
    TimeDistribution times(state);
    std::size_t next = 0;
    for (auto _ : state) {
        // A pair after Step 2, the stage with the longest names, p3 chosen on the board.
        benchedWindow().definePair(pairs[next++ % pairs.size()]);
        clickButton(button(benchedWindow(), buttons::step));
        clickButton(button(benchedWindow(), buttons::step));
        QTest::keyClick(board(benchedWindow()), Qt::Key_3);
        settle();

        const Point before = benchedWindow().state().pair.p3;
        times.start();
        QTest::keyClick(board(benchedWindow()), next % 2 == 0 ? Qt::Key_Right : Qt::Key_Down);
        settle();
        times.stop();
        if (benchedWindow().state().pair.p3 == before) {
            state.SkipWithError("the key moved no end");
            return;
        }
    }
}

} // namespace

BENCHMARK_CAPTURE(MoveAnEnd, whole_board, pairsWithin(5, 5, 280, 500))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MoveAnEnd, crowded_middle, pairsWithin(160, 130, 30, 500))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MoveAnEnd, top_left_corner, pairsWithin(5, 5, 25, 500))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MoveAnEnd, bottom_right_corner, pairsWithin(320, 260, 25, 500))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char* argv[])
{
    return runWindowBenchmarks(argc, argv, [](TForm1& window) {
        QTest::keyClick(&window, Qt::Key_F3); // names and vectors
        QTest::keyClick(&window, Qt::Key_F4); // moving the ends
        QTest::keyClick(&window, Qt::Key_F2); // the numbers window; the keys go to the board itself
        return true;
    });
}
