// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "crowded_pairs.h"
#include "form_driver.h"
#include "question_window.h"
#include "tform1.h"
#include "time_distribution.h"
#include "window_benchmarks.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <benchmark/benchmark.h>

// Check (F8) of the challenge chosen, on a pair shown: from the key to the answer in the challenge
// window and to a screen reader, until the event queue is empty, the repaint included. Each check
// is timed alone, so that the counters give the distribution and its worst case.
namespace {

void CheckTheChallenge(benchmark::State& state, int challenge,
                       const std::vector<SegmentPair>& pairs)
{
    TForm1& window = benchedWindow();
    submenuEntries(window, "challenges").at(challenge)->trigger();
    auto* checked = window.findChild<QuestionWindow*>("challengeWindow");
    TimeDistribution times(state);
    std::size_t next = 0;
    for (auto _ : state) {
        window.definePair(pairs[next++ % pairs.size()]);
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window)) {
            state.SkipWithError("the main window did not take the keys back");
            return;
        }
        times.start();
        QTest::keyClick(&window, Qt::Key_F8);
        settle();
        times.stop();
        if (!checked->told().startsWith("Met") && !checked->told().startsWith("Not yet")) {
            state.SkipWithError("the check told nothing");
            return;
        }
    }
    // The challenge left chosen for the next benchmark would be chosen again, which unchooses it.
    submenuEntries(window, "challenges").at(challenge)->trigger();
}

} // namespace

// A crossing, which the test decides at its last stage, and a T, whose rule asks the most.
BENCHMARK_CAPTURE(CheckTheChallenge, crossing, 0, pairsWithin(5, 5, 280, 500))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CheckTheChallenge, a_T, 5, pairsWithin(5, 5, 280, 500))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char* argv[])
{
    return runWindowBenchmarks(argc, argv);
}
