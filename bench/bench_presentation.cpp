// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_driver.h"
#include "tform1.h"
#include "window_benchmarks.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <benchmark/benchmark.h>

// A press of Step with the presentation view open, through the real main window until the event
// queue is empty: the enlarged board redrawn, with the names and vectors, which are drawn at the
// enlarged size. Run on the offscreen screens of tests/screens/projectors.json, the main window
// on each projector in turn: 1280 x 800, 1920 x 1080 and 3840 x 2160.
namespace {

void press(const char* name)
{
    clickButton(button(benchedWindow(), name));
    settle();
}

// The main window on the screen that the range names, and the view opened there, or opened and
// closed again.
bool openTheView(benchmark::State& state, bool keepOpen)
{
    const char* const names[] = {"projector", "full-hd", "4k"};
    const QString name = QString::fromLatin1(names[state.range(0)]);
    const QList<QScreen*> screens = QGuiApplication::screens();
    const auto found = std::find_if(screens.begin(), screens.end(),
                                    [&name](const QScreen* each) { return each->name() == name; });
    if (found == screens.end()) {
        state.SkipWithError("run it on the screens of tests/screens/projectors.json");
        return false;
    }
    const QRect screen = (*found)->geometry();
    benchedWindow().move(screen.topLeft() + QPoint(40, 40));
    action(benchedWindow(), "namesAndVectors")->setChecked(true);
    action(benchedWindow(), "presentation")->setChecked(true);
    settle();
    action(benchedWindow(), "presentation")->setChecked(keepOpen);
    settle();
    state.SetLabel(
        QStringLiteral("%1 x %2").arg(screen.width()).arg(screen.height()).toStdString());
    return true;
}

void stepOn(benchmark::State& state, bool keepOpen)
{
    if (!openTheView(state, keepOpen)) {
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        press(buttons::clear);
        press(buttons::construct); // the typed pair, whose explanation goes through all five stages
        state.ResumeTiming();
        pressKey(Qt::Key_PageDown);
        settle();
    }
    action(benchedWindow(), "presentation")->setChecked(false);
    action(benchedWindow(), "namesAndVectors")->setChecked(false);
    settle();
}

void StepInThePresentationView(benchmark::State& state)
{
    stepOn(state, true);
}

// Once closed, the view costs a press of Step nothing.
void StepAfterClosingThePresentationView(benchmark::State& state)
{
    stepOn(state, false);
}

} // namespace

BENCHMARK(StepInThePresentationView)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(StepAfterClosingThePresentationView)->Arg(2)->Unit(benchmark::kMillisecond);

int main(int argc, char* argv[])
{
    return runWindowBenchmarks(argc, argv, [](TForm1&) {
        if (QGuiApplication::screens().size() < 4) { // the laptop's and the three projectors
            qCritical("Run it on the screens of tests/screens/projectors.json, with "
                      "QT_QPA_PLATFORM=offscreen:configfile=tests/screens/projectors.json.");
            return false;
        }
        return true;
    });
}
