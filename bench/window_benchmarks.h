// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class TForm1;

// The main window that the benchmarks drive, shown and active before the first of them runs.
TForm1& benchedWindow();

// Qt's offscreen platform, unless QT_QPA_PLATFORM names another.
void offscreenUnlessNamed();

// The benchmarks that the command line names, run on one main window; set-up readies the window
// first and says whether they can run there.
int runWindowBenchmarks(int argc, char* argv[], const std::function<bool(TForm1&)>& setUp = {});
