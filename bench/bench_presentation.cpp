// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_driver.h"
#include "tform1.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <benchmark/benchmark.h>

// A press of Step with the presentation view open, through the real main window until the event
// queue is empty: the enlarged board redrawn, with the names and vectors, which are drawn at the
// enlarged size. Run on the offscreen screens of tests/screens/projectors.json, the main window
// on each projector in turn: 1280 x 800, 1920 x 1080 and 3840 x 2160.
namespace {

TForm1* form = nullptr;

void press(const char* name)
{
    clickButton(button(*form, name));
    settle();
}

void StepInThePresentationView(benchmark::State& state)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    const auto index = static_cast<qsizetype>(state.range(0));
    if (index >= screens.size()) {
        state.SkipWithError("run it on the screens of tests/screens/projectors.json");
        return;
    }
    const QRect screen = screens.at(index)->geometry();
    form->move(screen.topLeft() + QPoint(40, 40));
    action(*form, "namesAndVectors")->setChecked(true);
    action(*form, "presentation")->setChecked(true);
    settle();
    for (auto _ : state) {
        state.PauseTiming();
        press("Button1");
        press("Button5"); // the typed pair, whose explanation goes through all five stages
        state.ResumeTiming();
        pressKey(Qt::Key_PageDown);
        settle();
    }
    action(*form, "presentation")->setChecked(false);
    action(*form, "namesAndVectors")->setChecked(false);
    settle();
    state.SetLabel(
        QStringLiteral("%1 x %2").arg(screen.width()).arg(screen.height()).toStdString());
}

} // namespace

BENCHMARK(StepInThePresentationView)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

int main(int argc, char* argv[])
{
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
