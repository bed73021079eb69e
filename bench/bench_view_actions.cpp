// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "enlarged_board.h"
#include "fixtures.h"
#include "form_driver.h"
#include "predictions.h"
#include "presentation_window.h"
#include "tform1.h"
#include "time_distribution.h"
#include "window_benchmarks.h"

#include <QAction>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <benchmark/benchmark.h>

// Each action of a lesson in the presentation view on the largest screen, 3840 x 2160 on the
// display that scripts/bench starts: with the names and vectors shown, the numbers window open and
// each step predicted, so that Step asks before Steps 2 to 5 and the answer performs them. Each is
// timed alone, from its key or pointer move until the view is repainted and, on X, the display
// server has the new pixels (a round trip after the flush), so that the counters give the
// distribution and its worst case against a 60 Hz frame's 16.7 ms.
namespace {

PresentationWindow& view()
{
    return *benchedWindow().findChild<PresentationWindow*>();
}

// The action's events handled, the repaints included, and the display up to date.
void shown()
{
    settle();
    QGuiApplication::sync();
}

void press(QKeyCombination key)
{
    pressKey(key);
    shown();
}

// Where the explanation stands: the stages performed, 0 to 5.
int stagesDone = 0;

// Step: the stage performed, or the question that comes before it asked, which the predict
// window takes the keys for once it is active.
bool step()
{
    const bool asks = questionBefore(stagesDone + 1, benchedWindow().state().pair).has_value();
    press(Qt::Key_PageDown);
    if (!asks) {
        ++stagesDone;
        return false;
    }
    auto* predict = benchedWindow().findChild<QWidget*>("predictWindow");
    if (predict == nullptr || !QTest::qWaitFor([predict] { return predict->isActiveWindow(); })) {
        qFatal("Step asked nothing");
    }
    return true;
}

// The first answer, right or wrong, which performs the stage.
void answer()
{
    press(Qt::Key_1);
    ++stagesDone;
}

void performAStage()
{
    if (step()) {
        answer();
    }
}

void restart()
{
    press(Qt::Key_Home);
    stagesDone = 0;
}

void Step(benchmark::State& state)
{
    TimeDistribution times(state);
    for (auto _ : state) {
        if (stagesDone == 5) {
            restart();
        }
        times.start();
        const bool asked = step();
        times.stop();
        if (asked) {
            answer();
        }
    }
}

void AnswerPerformsTheStage(benchmark::State& state)
{
    TimeDistribution times(state);
    for (auto _ : state) {
        if (stagesDone == 5) {
            restart();
        }
        while (!step()) { // Step 1 asks nothing
        }
        times.start();
        answer();
        times.stop();
    }
}

void StepBack(benchmark::State& state)
{
    TimeDistribution times(state);
    for (auto _ : state) {
        if (stagesDone == 0) {
            while (stagesDone < 5) {
                performAStage();
            }
        }
        times.start();
        press(Qt::Key_PageUp);
        times.stop();
        --stagesDone;
    }
}

void Restart(benchmark::State& state)
{
    TimeDistribution times(state);
    int reach = 0;
    for (auto _ : state) {
        reach = reach % 5 + 1;
        while (stagesDone < reach) {
            performAStage();
        }
        times.start();
        press(Qt::Key_Home);
        times.stop();
        stagesDone = 0;
    }
}

// From the parallel pair to the typed one, the last two pairs defined.
void NextPair(benchmark::State& state)
{
    TimeDistribution times(state);
    for (auto _ : state) {
        press(Qt::CTRL | Qt::Key_PageUp);
        performAStage();
        times.start();
        press(Qt::CTRL | Qt::Key_PageDown);
        times.stop();
        stagesDone = 0;
    }
}

// p3 dragged back and forth on the enlarged board, a pointer move each, at Step 2 with its
// longest names.
void DragAnEnd(benchmark::State& state)
{
    auto* enlarged = const_cast<EnlargedBoard*>(&view().enlargedBoard());
    const int scale = enlarged->picture().width() / 361;
    const auto onTheView = [scale](QPoint pixel) { return pixel * scale + QPoint(1, 1); };
    action(benchedWindow(), "moveEnds")->setChecked(true);
    restart();
    performAStage();
    performAStage();
    const Point p3 = benchedWindow().state().pair.p3;
    QPoint end(p3.x, p3.y);
    QTest::mousePress(enlarged, Qt::LeftButton, {}, onTheView(end));
    shown();
    TimeDistribution times(state);
    int move = 0;
    for (auto _ : state) {
        end += (move++ / 40) % 2 == 0 ? QPoint(1, -1) : QPoint(-1, 1);
        const QPoint at = onTheView(end);
        QMouseEvent drag(QEvent::MouseMove, at, enlarged->mapToGlobal(at), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        times.start();
        QCoreApplication::sendEvent(enlarged, &drag);
        shown();
        times.stop();
        if (benchedWindow().state().pair.p3 != Point{end.x(), end.y()}) {
            state.SkipWithError("the drag moved no end");
            return;
        }
    }
    QTest::mouseRelease(enlarged, Qt::LeftButton, {}, onTheView(end));
    action(benchedWindow(), "moveEnds")->setChecked(false);
    restart();
}

// F11 from the main window until the view has its first frame; Escape closes it again.
void OpenTheView(benchmark::State& state)
{
    TimeDistribution times(state);
    for (auto _ : state) {
        action(benchedWindow(), "presentation")->setChecked(false);
        shown();
        if (!QTest::qWaitForWindowActive(&benchedWindow())) {
            state.SkipWithError("the main window did not come back");
            return;
        }
        times.start();
        action(benchedWindow(), "presentation")->trigger();
        shown();
        times.stop();
        if (!QTest::qWaitForWindowActive(&view())) {
            state.SkipWithError("the view did not open");
            return;
        }
    }
}

} // namespace

BENCHMARK(Step)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(AnswerPerformsTheStage)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(StepBack)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Restart)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(NextPair)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(DragAnEnd)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(OpenTheView)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char* argv[])
{
    return runWindowBenchmarks(argc, argv, [](TForm1& window) {
        QScreen* largest = QGuiApplication::primaryScreen();
        for (QScreen* screen : QGuiApplication::screens()) {
            if (screen->size().width() > largest->size().width()) {
                largest = screen;
            }
        }
        window.move(largest->geometry().topLeft() + QPoint(40, 40));
        constructPair(window, pairs::parallel);
        constructPair(window, pairs::typedDefaults);
        for (const char* command :
             {"namesAndVectors", "numbersWindow", "predict", "presentation"}) {
            action(window, command)->trigger();
        }
        shown();
        return window.findChild<PresentationWindow*>() != nullptr &&
               QTest::qWaitForWindowActive(window.findChild<PresentationWindow*>());
    });
}
