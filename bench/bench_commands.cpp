// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_driver.h"
#include "tform1.h"
#include "window_benchmarks.h"

#include <QClipboard>
#include <QTest>
#include <benchmark/benchmark.h>

// Each command as a user gives it, through the real main window, until the event queue is
// empty: that includes the repaint it causes.
namespace {

void press(const char* name)
{
    clickButton(button(benchedWindow(), name));
    settle();
}

void Construct(benchmark::State& state)
{
    for (auto _ : state) {
        press(buttons::construct);
    }
}

void Random(benchmark::State& state)
{
    for (auto _ : state) {
        press(buttons::random);
    }
}

void Clear(benchmark::State& state)
{
    for (auto _ : state) {
        press(buttons::clear);
        state.PauseTiming();
        press(buttons::construct); // Clear is enabled only with a pair on the board
        state.ResumeTiming();
    }
}

void Step(benchmark::State& state)
{
    const int stage = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        press(buttons::construct);
        press(buttons::clear);     // back to the first stage
        press(buttons::construct); // the typed pair crosses, so it goes through all five stages
        for (int done = 1; done < stage; ++done) {
            press(buttons::step);
        }
        state.ResumeTiming();
        press(buttons::step);
    }
}

// The same with the names and vectors shown (F3), which are placed afresh at each press.
void StepWithNamesAndVectors(benchmark::State& state)
{
    QTest::keyClick(&benchedWindow(), Qt::Key_F3);
    Step(state);
    QTest::keyClick(&benchedWindow(), Qt::Key_F3);
    settle();
}

// Back from the stage given, drawn rectangles and all.
void StepBack(benchmark::State& state)
{
    const int stage = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        press(buttons::construct); // a new pair, so a new history
        for (int done = 1; done < stage; ++done) {
            press(buttons::step);
        }
        state.ResumeTiming();
        QTest::keyClick(&benchedWindow(), Qt::Key_Backspace);
        settle();
    }
}

void Paste(benchmark::State& state)
{
    QGuiApplication::clipboard()->setText(
        QStringLiteral("Coordinates of the first segment: (100; 100)  (200; 200)\n"
                       "Coordinates of the second segment: (50; 220)  (150; 80)"));
    for (auto _ : state) {
        QTest::keyClick(&benchedWindow(), Qt::Key_V, Qt::ControlModifier);
        settle();
    }
}

void MouseMoveWhilePlacingASecondEnd(benchmark::State& state)
{
    press(buttons::construct);
    press(buttons::clear);
    boardClickAt(benchedWindow(), {40, 50});
    int x = 100;
    for (auto _ : state) {
        x = x == 100 ? 101 : 100;
        boardMove(benchedWindow(), {x, 120});
        settle();
    }
}

void BoardClick(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        press(buttons::construct);
        press(buttons::clear);
        boardMove(benchedWindow(), {40, 50});
        settle();
        state.ResumeTiming();
        boardPress(benchedWindow(), {40, 50});
        boardRelease(benchedWindow(), {40, 50});
        settle();
    }
}

} // namespace

BENCHMARK(Construct)->Unit(benchmark::kMicrosecond);
BENCHMARK(Random)->Unit(benchmark::kMicrosecond);
BENCHMARK(Clear)->Unit(benchmark::kMicrosecond);
BENCHMARK(Step)->DenseRange(1, 5)->Unit(benchmark::kMicrosecond);
BENCHMARK(StepWithNamesAndVectors)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(StepBack)->DenseRange(2, 6)->Unit(benchmark::kMicrosecond);
BENCHMARK(Paste)->Unit(benchmark::kMicrosecond);
BENCHMARK(MouseMoveWhilePlacingASecondEnd)->Unit(benchmark::kMicrosecond);
BENCHMARK(BoardClick)->Unit(benchmark::kMicrosecond);

int main(int argc, char* argv[])
{
    return runWindowBenchmarks(argc, argv);
}
