// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_driver.h"
#include "tform1.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <benchmark/benchmark.h>

// Each command as a user gives it, through the real main window, until the event queue is
// empty: that includes the repaint it causes.
namespace {

TForm1* form = nullptr;

void press(const char* name)
{
    clickButton(button(*form, name));
    settle();
}

void Construct(benchmark::State& state)
{
    for (auto _ : state) {
        press("Button5");
    }
}

void Random(benchmark::State& state)
{
    for (auto _ : state) {
        press("Button2");
    }
}

void Clear(benchmark::State& state)
{
    for (auto _ : state) {
        press("Button1");
        state.PauseTiming();
        press("Button5"); // Clear is enabled only with a pair on the board
        state.ResumeTiming();
    }
}

void Step(benchmark::State& state)
{
    const int stage = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        press("Button5");
        press("Button1"); // back to the first stage
        press("Button5"); // the typed pair crosses, so it goes through all five stages
        for (int done = 1; done < stage; ++done) {
            press("Button4");
        }
        state.ResumeTiming();
        press("Button4");
    }
}

// The same with the names and vectors shown (F3), which are placed afresh at each press.
void StepWithNamesAndVectors(benchmark::State& state)
{
    QTest::keyClick(form, Qt::Key_F3);
    Step(state);
    QTest::keyClick(form, Qt::Key_F3);
    settle();
}

// Back from the stage given, drawn rectangles and all.
void StepBack(benchmark::State& state)
{
    const int stage = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        press("Button5"); // a new pair, so a new history
        for (int done = 1; done < stage; ++done) {
            press("Button4");
        }
        state.ResumeTiming();
        QTest::keyClick(form, Qt::Key_Backspace);
        settle();
    }
}

void Paste(benchmark::State& state)
{
    QGuiApplication::clipboard()->setText(
        QStringLiteral("Coordinates of the first segment: (100; 100)  (200; 200)\n"
                       "Coordinates of the second segment: (50; 220)  (150; 80)"));
    for (auto _ : state) {
        QTest::keyClick(form, Qt::Key_V, Qt::ControlModifier);
        settle();
    }
}

void MouseMoveWhilePlacingASecondEnd(benchmark::State& state)
{
    press("Button5");
    press("Button1");
    boardClickAt(*form, {40, 50});
    int x = 100;
    for (auto _ : state) {
        x = x == 100 ? 101 : 100;
        boardMove(*form, {x, 120});
        settle();
    }
}

void BoardClick(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        press("Button5");
        press("Button1");
        boardMove(*form, {40, 50});
        settle();
        state.ResumeTiming();
        boardPress(*form, {40, 50});
        boardRelease(*form, {40, 50});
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    TForm1 mainWindow;
    showAndActivate(mainWindow);
    form = &mainWindow;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    form = nullptr;
    return 0;
}
