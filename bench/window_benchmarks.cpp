// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_benchmarks.h"

#include "form_driver.h"
#include "tform1.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// Null except while runWindowBenchmarks runs the benchmarks on its local window, so
// benchedWindow() may be called only from within them.
TForm1* benched = nullptr;

} // namespace

TForm1& benchedWindow()
{
    return *benched;
}

void offscreenUnlessNamed()
{
    // True for a variable set to nothing as well as for one not set.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

int runWindowBenchmarks(int argc, char* argv[], const std::function<bool(TForm1&)>& setUp)
{
    // Comes first because QApplication picks its platform as it is constructed.
    offscreenUnlessNamed();
    QApplication application(argc, argv);
    TForm1 mainWindow;
    showAndActivate(mainWindow);
    // With no setUp the benchmarks run at once.
    if (setUp && !setUp(mainWindow)) {
        return 1;
    }
    benched = &mainWindow;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    benched = nullptr;
    return 0;
}
