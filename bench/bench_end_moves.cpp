// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board.h"
#include "form_driver.h"
#include "tform1.h"

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <random>
#include <vector>

// A move of an end by a key on the board, with the names and vectors shown and the numbers
// window open: the pair defined, the board redrawn, the names placed, the numbers window filled,
// until the event queue is empty, the repaint included. Each move is timed alone, over pairs whose
// ends crowd together, so that the counters give the distribution and its worst case.
namespace {

TForm1* form = nullptr;

// All four ends within a square of the side, at its corner of the fields' ranges.
std::vector<SegmentPair> pairsWithin(int left, int top, int side, std::size_t count)
{
    std::mt19937 draw(20261219);
    std::uniform_int_distribution<int> x(left, left + side);
    std::uniform_int_distribution<int> y(top, top + side);
    std::vector<SegmentPair> pairs(count);
    for (SegmentPair& pair : pairs) {
        pair = {{x(draw), y(draw)}, {x(draw), y(draw)}, {x(draw), y(draw)}, {x(draw), y(draw)}};
    }
    return pairs;
}

void MoveAnEnd(benchmark::State& state, const std::vector<SegmentPair>& pairs)
{
    std::vector<double> milliseconds;
    std::size_t next = 0;
    for (auto _ : state) {
        // A pair after Step 2, the stage with the longest names, p3 chosen on the board.
        form->definePair(pairs[next++ % pairs.size()]);
        clickButton(button(*form, "Button4"));
        clickButton(button(*form, "Button4"));
        QTest::keyClick(board(*form), Qt::Key_3);
        settle();

        const Point before = form->state().pair.p3;
        const auto start = std::chrono::steady_clock::now();
        QTest::keyClick(board(*form), next % 2 == 0 ? Qt::Key_Right : Qt::Key_Down);
        settle();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (form->state().pair.p3.x == before.x && form->state().pair.p3.y == before.y) {
            state.SkipWithError("the key moved no end");
            return;
        }
        state.SetIterationTime(took.count());
        milliseconds.push_back(took.count() * 1000);
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    const auto at = [&milliseconds](double share) {
        return milliseconds[std::size_t(share * double(milliseconds.size() - 1))];
    };
    state.counters["median_ms"] = at(0.5);
    state.counters["p90_ms"] = at(0.9);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = milliseconds.back();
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
