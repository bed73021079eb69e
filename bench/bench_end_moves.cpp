// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board.h"
#include "crowded_pairs.h"
#include "form_driver.h"
#include "tform1.h"
#include "time_distribution.h"

#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>

// A move of an end by a key on the board, with the names and vectors shown and the numbers
// window open: the pair defined, the board redrawn, the names placed, the numbers window filled,
// until the event queue is empty, the repaint included. Each move is timed alone, over pairs whose
// ends crowd together, so that the counters give the distribution and its worst case.
namespace {

TForm1* form = nullptr;

void MoveAnEnd(benchmark::State& state, const std::vector<SegmentPair>& pairs)
{
    TimeDistribution times(state);
    std::size_t next = 0;
    for (auto _ : state) {
        // A pair after Step 2, the stage with the longest names, p3 chosen on the board.
        form->definePair(pairs[next++ % pairs.size()]);
        clickButton(button(*form, "Button4"));
        clickButton(button(*form, "Button4"));
        QTest::keyClick(board(*form), Qt::Key_3);
        settle();

        const Point before = form->state().pair.p3;
        times.start();
        QTest::keyClick(board(*form), next % 2 == 0 ? Qt::Key_Right : Qt::Key_Down);
        settle();
        times.stop();
        if (form->state().pair.p3 == before) {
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    TForm1 mainWindow;
    showAndActivate(mainWindow);
    form = &mainWindow;
    QTest::keyClick(form, Qt::Key_F3); // names and vectors
    QTest::keyClick(form, Qt::Key_F4); // moving the ends
    QTest::keyClick(form, Qt::Key_F2); // the numbers window; the keys go to the board itself

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    form = nullptr;
    return 0;
}
